-- The workstation role's rights, run after every upgrade, so that what later migrations
-- add gets its rights too. The workstations' login is made a member of the role by the
-- provisioning tool. Run again, it gives the same rights.
--
-- The workstations run the program's statements and procedures and nothing else: they
-- read and write the program's data, read the ERP's tables, write the ERP documents the
-- program's own ERP layer writes, read the schema's version, and change no object. Which
-- rows a connection reaches is its session's (the security policies of migration 0020).
-- The password digests, a salesman's ERP user, password and restriction, the ERP's users
-- and the sessions stay unreadable and unwritable: the login, the password change, the
-- ERP user's check and the session procedures read and write them with the owner's
-- rights. The rules the policies call (af_Satir*, af_ErpSatir*) are not granted either (a
-- policy needs no right to call them); the money rule's af_SatirTutari, which only shares
-- their prefix, is called by the program's statements and is. Rights go per object and
-- column, never on the whole schema.
IF DATABASE_PRINCIPAL_ID(N'b2b_istasyon') IS NULL EXEC sp_executesql N'CREATE ROLE b2b_istasyon AUTHORIZATION dbo';
GO

DECLARE @komut nvarchar(max);
DECLARE @erp TABLE (ad sysname NOT NULL PRIMARY KEY, yazilir bit NOT NULL);
INSERT INTO @erp (ad, yazilir)
VALUES (N'TBLSTOKBIL', 0), (N'TBLEVRAK', 0), (N'TBLCAHAR', 0), (N'TBLSFATUPRM', 0), (N'TBLFATUEK', 0),
       (N'TBLSTHAR_ONCEKI', 0), (N'TBLSIPAMAS', 1), (N'TBLSIPATRA', 1), (N'TBLFATUIRS', 1), (N'TBLSTHAR', 1);

DECLARE nesneler CURSOR LOCAL FAST_FORWARD FOR
SELECT CONCAT(CASE WHEN o.type IN ('P') THEN N'GRANT EXECUTE ON '
                   WHEN o.type IN ('FN') THEN N'GRANT EXECUTE ON '
                   WHEN o.type IN ('TF', 'IF') THEN N'GRANT SELECT ON '
                   WHEN o.name = N'sema_surum' THEN N'GRANT SELECT ON '
                   WHEN SCHEMA_NAME(o.schema_id) = N'dbo' AND e.ad IS NOT NULL AND e.yazilir = 0 THEN N'GRANT SELECT ON '
                   WHEN SCHEMA_NAME(o.schema_id) = N'dbo' AND e.ad IS NOT NULL THEN N'GRANT SELECT, INSERT, UPDATE ON '
                   ELSE N'GRANT SELECT, INSERT, UPDATE, DELETE ON ' END,
              QUOTENAME(SCHEMA_NAME(o.schema_id)), N'.', QUOTENAME(o.name), N' TO b2b_istasyon')
FROM sys.objects AS o
LEFT JOIN @erp AS e ON e.ad = o.name
WHERE SCHEMA_NAME(o.schema_id) IN (N'dbo', N'b2b')
  AND o.is_ms_shipped = 0
  AND (o.type IN ('U', 'V', 'FN', 'TF', 'IF') OR (o.type = 'P' AND o.name LIKE N'ap[_]%'))
  AND o.name NOT IN (N'tb_carisabit', N'tb_plasiyer', N'tb_sipatra_ek', N'tb_sthar_ek', N'tb_sthar_onceki_ek',
                     N'TBLERPKULLANICI', N'tb_giris_oturumu', N'tb_oturum_baglantisi', N'af_OturumSatiri',
                     N'af_OturumSuresi')
  AND (o.name NOT LIKE N'af[_]Satir%' OR o.name = N'af_SatirTutari')
  AND o.name NOT LIKE N'af[_]ErpSatir%'
  AND (o.type <> 'U' OR SCHEMA_NAME(o.schema_id) <> N'dbo' OR e.ad IS NOT NULL OR o.name NOT LIKE N'TBL%'
       OR o.name = N'TBLBELGESERI');
OPEN nesneler;
FETCH NEXT FROM nesneler INTO @komut;
WHILE @@FETCH_STATUS = 0
BEGIN
  EXEC sp_executesql @komut;
  FETCH NEXT FROM nesneler INTO @komut;
END;
CLOSE nesneler;
DEALLOCATE nesneler;

-- The accounts: every column but the secrets may be read (the digests, the ERP user and
-- password, a salesman's restriction, which the login hands over); only the column
-- switches of the result grid (kl_*) may be changed. A right granted before the sessions
-- came is taken back first, so that an upgraded database holds no more than a new one.
REVOKE INSERT, UPDATE, DELETE ON dbo.tb_carisabit FROM b2b_istasyon;
REVOKE INSERT, UPDATE, DELETE ON dbo.tb_plasiyer FROM b2b_istasyon;
REVOKE SELECT ON dbo.tb_plasiyer FROM b2b_istasyon;
REVOKE SELECT, INSERT, UPDATE, DELETE ON dbo.TBLERPKULLANICI FROM b2b_istasyon;
SELECT @komut = CONCAT(N'GRANT SELECT (', STRING_AGG(QUOTENAME(c.name), N', ') WITHIN GROUP (ORDER BY c.column_id),
                       N') ON dbo.tb_carisabit TO b2b_istasyon')
FROM sys.columns AS c
WHERE c.object_id = OBJECT_ID(N'dbo.tb_carisabit') AND c.name NOT IN (N'sifre1', N'sifre2', N'sifre3', N'sifre4', N'sifre5');
EXEC sp_executesql @komut;
SELECT @komut = CONCAT(N'GRANT SELECT (', STRING_AGG(QUOTENAME(c.name), N', ') WITHIN GROUP (ORDER BY c.column_id),
                       N') ON dbo.tb_plasiyer TO b2b_istasyon')
FROM sys.columns AS c
WHERE c.object_id = OBJECT_ID(N'dbo.tb_plasiyer')
  AND c.name NOT IN (N'sifre', N'NETSISADI', N'NETSISFIFRE', N'PLSKISIT');
EXEC sp_executesql @komut;
SELECT @komut = CONCAT(N'GRANT UPDATE (', STRING_AGG(QUOTENAME(c.name), N', ') WITHIN GROUP (ORDER BY c.column_id),
                       N') ON dbo.tb_carisabit TO b2b_istasyon')
FROM sys.columns AS c
WHERE c.object_id = OBJECT_ID(N'dbo.tb_carisabit') AND c.name LIKE N'kl[_]%';
IF @komut LIKE N'%kl[_]%' EXEC sp_executesql @komut;
SELECT @komut = CONCAT(N'GRANT UPDATE (', STRING_AGG(QUOTENAME(c.name), N', ') WITHIN GROUP (ORDER BY c.column_id),
                       N') ON dbo.tb_plasiyer TO b2b_istasyon')
FROM sys.columns AS c
WHERE c.object_id = OBJECT_ID(N'dbo.tb_plasiyer') AND c.name LIKE N'kl[_]%';
IF @komut LIKE N'%kl[_]%' EXEC sp_executesql @komut;
GO
