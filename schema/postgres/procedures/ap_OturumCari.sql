-- PARAMS: CARIKOD text
-- The customer the session's user works for from now on. SONUC 0: done; 1: he may not
-- work for that customer.
SELECT af_OturumCari(:CARIKOD) AS SONUC
