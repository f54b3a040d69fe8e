-- An account's total follows its items. The clerk corrects, adds and
-- deletes the items of a draft by hand; the slip lookups of a petition and
-- the slip receipt read tblCustas.monTotalCustas, so the stored total is
-- kept equal to the sum of the items after every item write, whoever makes
-- it. The items of a valid or cancelled account are refused before this
-- runs (trgCongelarItensCustas), so a frozen total never moves.
create or replace function fnTotalCustasDosItens()
    returns trigger
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_conta integer;
    v_comarca integer;
    v_total numeric;
begin
    if tg_op = 'DELETE' then
        v_conta := old.intCustasId;
        v_comarca := old.intMunicipioComarcaId;
    else
        v_conta := new.intCustasId;
        v_comarca := new.intMunicipioComarcaId;
    end if;
    select coalesce(sum(d.monCustasDiscriminacao), 0) into v_total
      from tblCustasDiscriminacao d
     where d.intCustasId = v_conta and d.intMunicipioComarcaId = v_comarca;
    update tblCustas c
       set monTotalCustas = v_total
     where c.intCustasId = v_conta and c.intMunicipioComarcaId = v_comarca
       and c.monTotalCustas is distinct from v_total;
    return null;
end
$$;

revoke all on function fnTotalCustasDosItens() from public;

drop trigger if exists trgTotalCustasDosItens on tblCustasDiscriminacao;
create trigger trgTotalCustasDosItens after insert or update or delete on tblCustasDiscriminacao
    for each row execute function fnTotalCustasDosItens();
