-- PARAMS:
-- Logging out: the session ends on the server.
SELECT af_OturumKapat() AS SONUC
