-- The tables of the question database. The program itself never alters a
-- table: lcdb builds a database with this file, and a restore checks that a
-- backup holds every table with every column named here. The tables of the
-- study record follow it from store/RecordTables.cpp, which the program also
-- runs on a database that lacks them.
-- The *_COUNT indexes answer a chapter's highest question number from the
-- index alone.

create table ICOM_OUTLINE_TABLE (
  OUTLINE_ID integer primary key, ICO_OUTLINE_ID integer, SUBJECT_ID integer,
  OUTLINE_TITLE varchar(100));
create table ICOM_OUTLINE_VALUE_TABLE (OUTLINE_ID integer, OUTLINE_VALUE_STR text);
create index IX_OUTLINE_VALUE on ICOM_OUTLINE_VALUE_TABLE (OUTLINE_ID);

create table ICOM_QUESTION_TREE_TABLE (
  TREE_ID integer primary key, ICO_TREE_ID integer, SUBJECT_ID integer,
  TREE_TITLE text, LEVEL_TYPE integer, ORDERNUMBER integer);
create index IX_TREE_PARENT on ICOM_QUESTION_TREE_TABLE (ICO_TREE_ID, ORDERNUMBER);

create table ICOM_RADIO_LEVEL_TABLE (
  LEVEL_ID integer primary key, TREE_ID integer, SUBJECT_ID integer, LEVEL_VALUE text,
  LEVEL_CODE integer, EXPLAIN_VALUE text, config_id integer);
create index IX_RADIO_TREE on ICOM_RADIO_LEVEL_TABLE (TREE_ID, config_id, LEVEL_CODE);
create index IX_RADIO_COUNT on ICOM_RADIO_LEVEL_TABLE (TREE_ID, LEVEL_CODE);
create table ICOM_CHECK_LEVEL_TABLE (
  LEVEL_ID integer primary key, TREE_ID integer, SUBJECT_ID integer, LEVEL_VALUE text,
  LEVEL_CODE integer, EXPLAIN_VALUE text, config_id integer);
create index IX_CHECK_TREE on ICOM_CHECK_LEVEL_TABLE (TREE_ID, config_id, LEVEL_CODE);
create index IX_CHECK_COUNT on ICOM_CHECK_LEVEL_TABLE (TREE_ID, LEVEL_CODE);
create table ICOM_ALL_LEVEL_TABLE (
  LEVEL_ID integer primary key, TREE_ID integer, SUBJECT_ID integer, UPPER_LEVEL_ID integer,
  LEVEL_VALUE text, LEVEL_CODE integer, EXPLAIN_VALUE text, config_id integer, level_type integer);
create index IX_ALL_TREE on ICOM_ALL_LEVEL_TABLE (TREE_ID, config_id, LEVEL_CODE);
create index IX_ALL_COUNT on ICOM_ALL_LEVEL_TABLE (TREE_ID, LEVEL_CODE);
create index IX_ALL_UPPER on ICOM_ALL_LEVEL_TABLE (UPPER_LEVEL_ID, level_type);
create table ICOM_EXERCISE_LEVEL_TABLE (
  LEVEL_ID integer primary key, TREE_ID integer, UPPER_LEVEL_ID integer, LEVEL_VALUE text,
  LEVEL_CODE integer, EXPLAIN_VALUE text, config_id integer, level_type integer,
  Answer_Count integer, ANSWER text);
create index IX_EXERCISE_TREE on ICOM_EXERCISE_LEVEL_TABLE (TREE_ID, level_type, LEVEL_CODE);
create index IX_EXERCISE_COUNT on ICOM_EXERCISE_LEVEL_TABLE (TREE_ID, LEVEL_CODE);
create index IX_EXERCISE_UPPER on ICOM_EXERCISE_LEVEL_TABLE (UPPER_LEVEL_ID);
create table ICOM_MAIN_LEVEL_TABLE (
  LEVEL_ID integer primary key, TREE_ID integer, UPPER_LEVEL_ID integer, LEVEL_VALUE text,
  LEVEL_CODE integer, EXPLAIN_VALUE text, config_id integer);
create index IX_MAIN_TREE on ICOM_MAIN_LEVEL_TABLE (TREE_ID, config_id, LEVEL_CODE);
create index IX_MAIN_COUNT on ICOM_MAIN_LEVEL_TABLE (TREE_ID, LEVEL_CODE, UPPER_LEVEL_ID);
create table ICOM_B_RADIO_LEVEL_TABLE (
  LEVEL_ID integer primary key, TREE_ID integer, UPPER_LEVEL_ID integer, LEVEL_VALUE text,
  LEVEL_CODE integer, EXPLAIN_VALUE text, config_id integer, Answer_Count integer, ANSWER text);
create index IX_B_RADIO_TREE on ICOM_B_RADIO_LEVEL_TABLE (TREE_ID, UPPER_LEVEL_ID, config_id, LEVEL_CODE);
create index IX_B_RADIO_COUNT on ICOM_B_RADIO_LEVEL_TABLE (TREE_ID, LEVEL_CODE);
create index IX_B_RADIO_UPPER on ICOM_B_RADIO_LEVEL_TABLE (UPPER_LEVEL_ID);

create table ICOM_RADIO_QUESTION_TABLE (
  QUESTION_ID integer primary key, LEVEL_ID integer, QUESTION_CODE text, QUESTION_VALUE text, IF_RIGHT integer);
create index IX_RADIO_OPTION on ICOM_RADIO_QUESTION_TABLE (LEVEL_ID, QUESTION_CODE);
create table ICOM_CHECK_QUESTION_TABLE (
  QUESTION_ID integer primary key, LEVEL_ID integer, QUESTION_CODE text, QUESTION_VALUE text, IF_RIGHT integer);
create index IX_CHECK_OPTION on ICOM_CHECK_QUESTION_TABLE (LEVEL_ID, QUESTION_CODE);
create table ICOM_ALL_QUESTION_TABLE (
  QUESTION_ID integer primary key, LEVEL_ID integer, QUESTION_CODE text, QUESTION_VALUE text, IF_RIGHT integer);
create index IX_ALL_OPTION on ICOM_ALL_QUESTION_TABLE (LEVEL_ID, QUESTION_CODE);
create table ICOM_EXERCISE_QUESTION_TABLE (
  QUESTION_ID integer primary key, LEVEL_ID integer, QUESTION_CODE text, QUESTION_VALUE text, IF_RIGHT integer);
create index IX_EXERCISE_OPTION on ICOM_EXERCISE_QUESTION_TABLE (LEVEL_ID, QUESTION_CODE);

create table ICOM_SUBJECT_TYPE_CONFIG (CONFIG_ID integer primary key, SUBJECT_TYPE_ID integer);
create table ICOM_SUBJECT_TYPE_TABLE (SUBJECT_TYPE_ID integer primary key, SUBJECT_TYPE_TITLE text);
create table problem_type_config (
  CONFIG_ID integer primary key, SUBJECT_TYPE_ID integer, SUBJECT_TYPE_TITLE text,
  PROBLEM_NO integer, Real_Type_id integer);
create table kemu (ID text, mz text);

create table tbl_collect (
  LEVEL_ID integer, LEVEL_TYPE integer, TREE_ID integer, FUNCTION_TYPE integer, notes text);
create index IX_COLLECT_LEVEL on tbl_collect (LEVEL_ID, FUNCTION_TYPE, LEVEL_TYPE);
create index IX_COLLECT_TREE on tbl_collect (FUNCTION_TYPE, TREE_ID);
create table COLLECT_TREE (
  TREE_ID integer, ICO_TREE_ID integer, SUBJECT_ID integer, TREE_TITLE text,
  LEVEL_TYPE integer, FUNCTION_TYPE integer);
create index IX_COLLECT_TREE_NODE on COLLECT_TREE (FUNCTION_TYPE, TREE_ID);
create index IX_COLLECT_TREE_PARENT on COLLECT_TREE (FUNCTION_TYPE, ICO_TREE_ID);
create table TBL_ERROR_FEEDBACK (
  LEVEL_ID integer, LEVEL_TYPE integer, FEEDBACK_CONTENT text,
  image_not_show integer, not_in_outline integer, not_in_subject integer, old_problem integer,
  error_word integer, train_not_stem integer, train_not_image integer, train_not_answer integer,
  train_error_word integer, repeat_problem integer);
create index IX_FEEDBACK_LEVEL on TBL_ERROR_FEEDBACK (LEVEL_ID, LEVEL_TYPE);
create table TBL_SETDATE (id integer, KAOSDATE datetime);

create table ICOM_Person_Machine (
  LEVEL_ID integer, SUBJECT_ID integer, TREE_ID integer, UPPER_LEVEL_ID integer,
  LEVEL_VALUE text, EXPLAIN_VALUE text, LEVEL_CODE integer, LEVEL_TYPE integer,
  LSID integer, serino text, IF_TRUE integer default 0, USER_ANSWER text, config_id integer);
create index IX_PAPER_LSID on ICOM_Person_Machine (LSID, LEVEL_TYPE);
create table ICOM_Person_Machine_Answer (
  LEVEL_ID integer, QUESTION_ID integer, QUESTION_CODE text, QUESTION_VALUE text, IF_RIGHT integer);
create index IX_PAPER_OPTION on ICOM_Person_Machine_Answer (LEVEL_ID, QUESTION_CODE);
create table TBL_KNOWLEDGE_SCORE (
  SUBJECT_TYPE_ID float, SUBJECT_TYPE_TITLE varchar(100), PROBLEM_TOTAL numeric, RIGHT_TOTAL numeric,
  SCORE_TOTAL numeric, SCORE numeric, ACCURACY numeric);

create table tbl_temp_threetree (
  TREE_ID integer, tree_title text, level_type integer, problem_count integer,
  chapters text, ORDERNUMBER integer);
