-- A witness turned into a party keeps its telephone numbers: the party's
-- home and office numbers hold as many characters as the witness's do.
alter table tblParte
    alter column strFoneResidencial type varchar(30),
    alter column strFoneComercial type varchar(30);
