-- PARAMS: KULLANICI text
-- The salt of an ERP user (NULL for an unknown one), for the digest of the password typed;
-- the stored digests never leave the server.
SELECT af_ErpKullaniciTuzu(:KULLANICI) AS TUZ
