-- PARAMS: OTURUM text, TERMINALNO integer
-- Binds this connection to the session the login opened: every statement after it sees
-- and changes what the session may. Fails (B2B01) for a token that is unknown, ended, ran
-- out or belongs to another terminal.
SELECT af_OturumBagla(:OTURUM, :TERMINALNO) AS SONUC
