-- The appeal panel finds the small-claims case an appeal comes from by its
-- unique number in every district at once: the number alone must lead to
-- the case, without the district that the other indexes begin with.
create index if not exists tblProcesso_numero_unico_global on tblProcesso (strNumeroUnico);
