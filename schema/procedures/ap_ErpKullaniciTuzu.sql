-- PARAMS: KULLANICI
-- The salt of an ERP user (NULL for an unknown one), for the digest of the password typed.
-- The ERP takes its user names in any letter case.
SELECT (SELECT TUZ FROM TBLERPKULLANICI WHERE UPPER(KULLANICI) = UPPER(:KULLANICI)) AS TUZ
