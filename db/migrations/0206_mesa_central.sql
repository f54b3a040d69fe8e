-- The central of writs' desk chooses the registry offices it receives from
-- and returns to among the sectors of the district.
grant select on tblMunicipioSetor to "rolCentralMandados";
