-- The OEM catalogue's rights for the role the workstations' OEM login belongs to: reading
-- the catalogue and running its procedures, nothing else.
IF DATABASE_PRINCIPAL_ID(N'b2b_oem_okuyucu') IS NULL EXEC sp_executesql N'CREATE ROLE b2b_oem_okuyucu AUTHORIZATION dbo';
GO
GRANT SELECT ON dbo.tb_oem TO b2b_oem_okuyucu;
GRANT SELECT ON dbo.sema_surum TO b2b_oem_okuyucu;
GRANT EXECUTE ON dbo.SP_OEMARAC TO b2b_oem_okuyucu;
GRANT EXECUTE ON dbo.SP_OEMLISTE TO b2b_oem_okuyucu;
GO
