-- The cost account of a slip follows the case the slip pays.

-- ---------------------------------------------------------------- a slip's account and its case

-- The costs office draws up a case's initial account, with its slip, before
-- the case exists, so the account is written without a case. The case that
-- the slip pays takes the account when it is given the slip: at distribution,
-- or when the petition is amended to add one. Until now nothing ever tied
-- them, so the case's summary listed no costs, the slip's lookup never saw
-- the slip as taken and a write-off never saw its open slip. An account that
-- another case already holds is left as it is.
create or replace function fnVincularCustasDoBoleto()
    returns trigger
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
begin
    update tblCustas c
       set intProcessoId = new.intProcessoId
     where c.intBoletoId = new.intBoletoId
       and c.intMunicipioComarcaId = new.intMunicipioComarcaId
       and c.intProcessoId is null;
    return null;
end
$$;

revoke all on function fnVincularCustasDoBoleto() from public;

drop trigger if exists trgVincularCustasDoBoleto on tblProcesso;
create trigger trgVincularCustasDoBoleto
    after insert or update of intBoletoId on tblProcesso
    for each row
    when (new.intBoletoId is not null)
    execute function fnVincularCustasDoBoleto();
alter table tblProcesso enable always trigger trgVincularCustasDoBoleto;

-- The cases distributed so far with a slip whose account stayed loose take
-- it now; a slip that two cases name (which no screen lets happen) is left
-- for a person to sort out.
update tblCustas c
   set intProcessoId = p.intProcessoId
  from tblProcesso p
 where p.intBoletoId = c.intBoletoId
   and p.intMunicipioComarcaId = c.intMunicipioComarcaId
   and c.intProcessoId is null
   and not exists (select from tblProcesso o
                    where o.intBoletoId = p.intBoletoId
                      and o.intMunicipioComarcaId = p.intMunicipioComarcaId
                      and o.intProcessoId <> p.intProcessoId);
