-- The distributor's bank accounts customers pay into.
CREATE OR ALTER PROCEDURE dbo.ap_BankaBilgileri
AS
BEGIN
  SET NOCOUNT ON;
  SELECT banka_adi AS banka_adi, subesi AS subesi, hesap_no AS hesap_no, iban_no AS iban_no, aciklama AS aciklama
  FROM dbo.tb_bankahesap
  ORDER BY sira, inc_key_no;
END;
