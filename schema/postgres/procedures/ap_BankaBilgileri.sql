-- PARAMS:
-- The distributor's bank accounts customers pay into.
SELECT banka_adi AS banka_adi, subesi AS subesi, hesap_no AS hesap_no, iban_no AS iban_no, aciklama AS aciklama
FROM tb_bankahesap
ORDER BY sira, inc_key_no
