-- PARAMS:
-- The running program's sign of life, every minute: its session does not run out while
-- the program runs.
SELECT af_OturumSuruyor() AS SONUC
