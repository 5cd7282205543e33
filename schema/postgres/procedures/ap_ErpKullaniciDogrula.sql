-- PARAMS: KULLANICI text, OZET text
-- SONUC 0 when OZET is the ERP user's password digest, 1 otherwise (also for an unknown
-- user).
SELECT af_ErpKullaniciDogrula(:KULLANICI, :OZET) AS SONUC
