/*
 * Supplies the script and style sheet added to question pages. questionPageScript returns one
 * self-invoking function that adds keyboard movement between questions, verdict marks and spoken
 * verdicts, accessible names, and command-link reports. questionPageStyle styles what that script
 * sets: the lc- classes and aria-current on .wk boxes. The script keeps its state in its closure
 * and finds questions only through the ids the pages carry: display_answer_, problem_, answer_,
 * result_, answer_result_, point_, and the buttons scbt_, notes_ and errorProblem_.
 */
#include "render/PageScript.h"

namespace lc {

QString questionPageScript()
{
    return QStringLiteral(R"JS((function () {
'use strict';
var current = null;     // the id of the current question
var unchecked = {};     // multiple-choice questions ticked since their last verdict
var marks = {};         // the verdict mark of each question, by id
var live = null;        // the live region that reads verdicts out

function byId(id) { return document.getElementById(id); }
function startsWith(text, opening) { return !!text && text.lastIndexOf(opening, 0) === 0; }

// Every question has a 显示答案 button "display_answer_" + id, in page order.
function questionIds() {
  var buttons = document.querySelectorAll('input[id^="display_answer_"]'), ids = [];
  for (var i = 0; i < buttons.length; ++i) ids.push(buttons[i].id.slice(15));
  return ids;
}
function stemOf(id) { return byId('problem_' + id); }
function isQuestion(id) { return !!byId('display_answer_' + id); }

// What stands for the question on screen: its box, or its B-type list, or its text.
function blockOf(id) {
  var stem = stemOf(id);
  return stem ? stem.closest('.wk') || stem : null;
}

// The question's number: that of its box's anchor "point_" + number, else the
// number its text begins with.
function numberOf(id) {
  var stem = stemOf(id);
  if (!stem) return '';
  var box = stem.closest('.wk'), m = box && /^point_(\d+)$/.exec(box.id);
  if (m) return m[1];
  var text = stem.tagName === 'SELECT' ? stem.nextElementSibling : stem;
  m = /^\s*(\d+)/.exec(text ? text.textContent : '');
  return m ? m[1] : '';
}

// The question an element belongs to: the nearest question start at or before it.
function questionAt(node) {
  for (var n = node && node.nodeType === 1 ? node : node && node.parentElement;
       n && n !== document.body; n = n.previousElementSibling || n.parentElement) {
    if (startsWith(n.id, 'problem_')) return n.id.slice(8);
    if (n.classList.contains('wk')) {
      var stem = n.querySelector('[id^="problem_"]');
      return stem ? stem.id.slice(8) : null;
    }
  }
  return null;
}

function inputsOf(id) { return Array.prototype.slice.call(document.getElementsByName('answer_' + id)); }
function isMultipleChoice(id) {
  var inputs = inputsOf(id);
  return inputs.length > 0 && inputs[0].type === 'checkbox';
}

// The live region comes with the first verdict, empty, and its text a moment
// later, so that screen readers see the text change.
function announce(text) {
  if (!live) {
    live = document.createElement('div');
    live.className = 'lc-live';
    live.setAttribute('role', 'status');
    live.setAttribute('aria-live', 'polite');
    document.body.appendChild(live);
  }
  live.textContent = '';
  setTimeout(function () { live.textContent = text; }, 100);
}

// Where the mark goes: after the question's text.
function placeMark(id, mark) {
  var stem = stemOf(id);
  if (!stem) return;
  if (stem.tagName === 'SELECT') {
    var text = stem.nextElementSibling || stem;
    text.parentNode.insertBefore(mark, text.nextSibling);
  } else {
    (stem.querySelector('p') || stem).appendChild(mark);
  }
}

function showVerdict(id) {
  delete unchecked[id];
  var result = byId('result_' + id), answer = byId('answer_result_' + id);
  if (!result) return;
  var right = result.getAttribute('value') === 'right';
  var letters = answer ? answer.getAttribute('value') || '' : '';
  var mark = marks[id];
  if (!mark) {
    mark = marks[id] = document.createElement('span');
    mark.setAttribute('aria-hidden', 'true');
    placeMark(id, mark);
  }
  mark.className = 'lc-verdict ' + (right ? 'lc-right' : 'lc-wrong');
  mark.textContent = right ? '\u2714' : '\u2718 ' + letters;
  announce(right ? '回答正确' : '回答错误，正确答案：' + letters);
}

function hideVerdict(id) {
  if (marks[id]) { marks[id].remove(); delete marks[id]; }
}

// A command link, requested as the page's own buttons request theirs; only
// for a question with a button bar, whose window takes the page's links (the
// notes window's page has none, and no handler that would stop the link).
function report(word, id) {
  if (!isQuestion(id)) return;
  var number = numberOf(id);
  if (number) window.location.href = 'http://' + word + number + '_' + id;
}

function setCurrent(id, reported) {
  if (!id || id === current) return;
  if (current !== null) {
    if (unchecked[current]) showVerdict(current);
    var old = blockOf(current);
    if (old) old.removeAttribute('aria-current');
  }
  current = id;
  var block = blockOf(id);
  if (block) block.setAttribute('aria-current', 'true');
  if (reported) report('curr', id);
}

// The first question whose block reaches into the view.
function firstInView(ids) {
  var low = 0, high = ids.length - 1;
  while (low < high) {
    var middle = (low + high) >> 1, block = blockOf(ids[middle]);
    if (block && block.getBoundingClientRect().bottom > 0) high = middle; else low = middle + 1;
  }
  return ids[low];
}

function currentQuestion(ids) {
  return current !== null && ids.indexOf(current) >= 0 ? current : firstInView(ids);
}

function move(ids, step) {
  if (current === null || ids.indexOf(current) < 0) goTo(ids, ids.indexOf(firstInView(ids)));
  else goTo(ids, ids.indexOf(current) + step);
}

function goTo(ids, index) {
  var id = ids[Math.min(ids.length - 1, Math.max(0, index))];
  setCurrent(id, true);
  var block = blockOf(id);
  if (!block) return;
  if (block.tagName !== 'SELECT') block.tabIndex = -1;
  block.focus({preventScroll: true});
  keepInView(block, {block: block.offsetHeight < window.innerHeight ? 'center' : 'start'});
}

// Blocks out of sight are laid out at an assumed height: those a scroll
// brings into sight take their own over the next frames, which moves the
// block scrolled to. It is scrolled to again until it has kept its place for
// a few frames (or for at most a second).
function keepInView(block, where) {
  var top, steady = 0, frames = 0;
  function scroll() {
    block.scrollIntoView(where);
    top = block.getBoundingClientRect().top;
  }
  function check() {
    if (block.getBoundingClientRect().top === top) ++steady;
    else { steady = 0; scroll(); }
    if (steady < 3 && ++frames < 60) requestAnimationFrame(check);
  }
  scroll();
  requestAnimationFrame(check);
}

function choose(id, letter) {
  var inputs = inputsOf(id).filter(function (input) { return input.value === letter && !input.disabled; });
  if (inputs.length) { inputs[0].click(); return; }
  var list = stemOf(id);
  if (list && list.tagName === 'SELECT' && !list.disabled && list.querySelector('option[value="' + letter + '"]')) {
    list.value = letter;
    list.dispatchEvent(new Event('change', {bubbles: true}));
  }
}

function press(prefix, id) {
  var button = byId(prefix + id);
  if (button) button.click();
}

function isChoice(element) { return element.tagName === 'INPUT' && /^(radio|checkbox)$/i.test(element.type); }

function isTextField(element) {
  if (!element) return false;
  if (element.isContentEditable || element.tagName === 'TEXTAREA') return true;
  return element.tagName === 'INPUT' && !/^(radio|checkbox|button|submit|reset|image)$/i.test(element.type);
}

// C chooses option C; Shift+C collects.
var letterKeys = {a: 'A', b: 'B', c: 'C', d: 'D', e: 'E', 1: 'A', 2: 'B', 3: 'C', 4: 'D', 5: 'E'};
var buttonKeys = {s: 'display_answer_', n: 'notes_', f: 'errorProblem_'};

function act(ids, key, shift) {
  var id = currentQuestion(ids);
  if (key === 'j' || key === 'ArrowDown') move(ids, 1);
  else if (key === 'k' || key === 'ArrowUp') move(ids, -1);
  else if (key === 'End') goTo(ids, ids.length - 1);
  else if (key === 'Home') goTo(ids, 0);
  else if (key === 'Enter') {
    if (!isMultipleChoice(id) || !inputsOf(id).some(function (i) { return i.checked; })) return false;
    setCurrent(id, false);
    showVerdict(id);
  } else if (key === 'c' && shift) { setCurrent(id, false); press('scbt_', id); }
  else if (letterKeys[key]) { setCurrent(id, false); choose(id, letterKeys[key]); }
  else if (buttonKeys[key]) { setCurrent(id, false); press(buttonKeys[key], id); }
  else return false;
  return true;
}

document.addEventListener('keydown', function (event) {
  if (event.defaultPrevented || event.isComposing || event.ctrlKey || event.altKey || event.metaKey
      || isTextField(event.target))
    return;
  var key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
  if (key === 'Enter' && /^(INPUT|BUTTON|A|SELECT)$/.test(event.target.tagName) && !isChoice(event.target)) return;
  var ids = questionIds();
  if (ids.length && act(ids, key, event.shiftKey)) event.preventDefault();
}, true);

// Keys act on the question the focus is in. Focus moved by the keyboard is
// reported; a mouse press is followed by its own click and report.
var pressing = false;
document.addEventListener('focusin', function (event) { setCurrent(questionAt(event.target), !pressing); });
document.addEventListener('mouseup', function () { setTimeout(function () { pressing = false; }, 0); }, true);

// The option whose line holds the point: its input and the text up to the next line break.
function optionAt(box, y) {
  var inputs = box.querySelectorAll('input[type="radio"],input[type="checkbox"]');
  for (var i = 0; i < inputs.length; ++i) {
    var end = inputs[i].nextSibling;
    while (end && end.nodeName !== 'BR' && end.nodeName !== 'INPUT') end = end.nextSibling;
    var range = document.createRange();
    range.setStartBefore(inputs[i]);
    if (end) range.setEndBefore(end); else range.setEndAfter(box.lastChild);
    var rects = range.getClientRects();
    for (var r = 0; r < rects.length; ++r)
      if (y >= rects[r].top && y < rects[r].bottom) return inputs[i];
  }
  return null;
}

document.addEventListener('mousedown', function (event) {
  pressing = true;
  setCurrent(questionAt(event.target), false);
}, true);

document.addEventListener('click', function (event) {
  var target = event.target;
  if (target.tagName === 'INPUT' && startsWith(target.name, 'answer_')) {
    var id = target.name.slice(7);
    setCurrent(id, false);
    if (target.type === 'radio') showVerdict(id);
    else if (target.type === 'checkbox') { unchecked[id] = true; hideVerdict(id); }
    return;
  }
  if (/^(INPUT|SELECT|OPTION|BUTTON|TEXTAREA|A)$/.test(target.tagName) || target.closest('a')) return;
  var box = target.closest('.wk') || (target.querySelector(':scope > input[name^="answer_"]') ? target : null);
  var option = box && optionAt(box, event.clientY);
  if (option && !option.disabled) option.click();
});

// A B-type answer: the list of a B-type chapter marks its result itself, that
// of a mixed exercise is marked here; both are reported like a choice answer.
document.addEventListener('change', function (event) {
  var list = event.target;
  if (list.tagName !== 'SELECT' || !startsWith(list.id, 'problem_') || list.value === 'daan') return;
  var id = list.id.slice(8);
  if (!isQuestion(id)) return;  // a B-type list in the notes window's page
  if (!list.getAttribute('onchange') && typeof B_radio_select === 'function') B_radio_select(list);
  setCurrent(id, false);
  showVerdict(id);
  report('stat', id);
});

// The number panel scrolls with "#point_" + number; a question without such
// an anchor (a B-type one) is found by its number.
window.addEventListener('hashchange', function () {
  var m = /^#point_(\d+)$/.exec(location.hash);
  if (!m) return;
  var ids = questionIds(), anchor = byId('point_' + m[1]);
  for (var i = 0; i < ids.length; ++i) {
    if (anchor ? blockOf(ids[i]) === anchor : numberOf(ids[i]) === m[1]) {
      setCurrent(ids[i], false);
      if (!anchor) blockOf(ids[i]).scrollIntoView({block: 'start'});
      return;
    }
  }
});

function optionText(input) {
  var text = '';
  for (var n = input.nextSibling; n && n.nodeName !== 'BR' && n.nodeName !== 'INPUT'; n = n.nextSibling)
    text += n.textContent;
  return text.trim();
}

// Accessible names, a slice at a time while the page is idle.
var namedControls = 'input[name^="answer_"],input.button,select[id^="problem_"],.wk';
function nameControls(controls) {
  var next = 0;
  var later = window.requestIdleCallback || function (work) { setTimeout(work, 1); };
  function slice() {
    for (var end = Math.min(controls.length, next + 300); next < end; ++next) {
      var c = controls[next];
      if (c.tagName === 'INPUT' && c.type === 'button') c.removeAttribute('onfocus');  // Tab may stop on it
      else if (c.tagName === 'INPUT') c.setAttribute('aria-label', optionText(c));
      else if (c.tagName === 'SELECT') {
        var text = c.nextElementSibling;
        c.setAttribute('aria-label', (text ? text.textContent.trim().slice(0, 200) + ' ' : '') + '答案');
      } else {
        var stem = c.querySelector('[id^="problem_"]');
        c.setAttribute('role', 'group');
        if (stem) c.setAttribute('aria-labelledby', stem.id);
      }
    }
    if (next < controls.length) later(slice);
  }
  later(slice);
}

// The controls of the nodes added to the body: question blocks that follow
// the loaded page.
function controlsAdded(changes) {
  var controls = [];
  changes.forEach(function (change) {
    change.addedNodes.forEach(function (node) {
      if (node.nodeType !== 1) return;
      if (node.matches(namedControls)) controls.push(node);
      controls.push.apply(controls, node.querySelectorAll(namedControls));
    });
  });
  return controls;
}

document.addEventListener('DOMContentLoaded', function () {
  nameControls(document.querySelectorAll(namedControls));
  new MutationObserver(function (changes) {
    var controls = controlsAdded(changes);
    if (controls.length) nameControls(controls);
  }).observe(document.body, {childList: true});
});
})();
)JS");
}

// Each rule pairs with the script: .wk[aria-current] with setCurrent, .lc-verdict, .lc-right and
// .lc-wrong with showVerdict, and .lc-live with announce.
QString questionPageStyle()
{
    // The live region is clipped to a 1-pixel box, so it takes no space on screen but stays in the
    // page for screen readers. The current box gets a blue border and a 4-pixel inset bar on its
    // left. A .wk box's focus outline is drawn 2 pixels inside its edge, since goTo gives such
    // boxes focus.
    return QStringLiteral(":focus-visible{outline:2px solid #0066cc;outline-offset:1px;}"
                          ".wk:focus-visible{outline-offset:-2px;}"
                          ".wk[aria-current]{border-color:#0066cc;box-shadow:inset 4px 0 0 #0066cc;}"
                          ".lc-verdict{display:inline-block;margin-left:12px;font-weight:bold;font-size:20px;}"
                          ".lc-right{color:#008000;}"
                          ".lc-wrong{color:#e00000;}"
                          ".lc-live{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);}");
}

}  // namespace lc
