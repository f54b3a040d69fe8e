-- The national subjects of a case: when and under which name each was
-- linked, one subject once per case, orders 1, 2, 3... without gaps, and
-- the procedures that link, move and remove them. Every write that touches
-- the orders of a case takes the lock of that case's subjects first, so two
-- workstations working on one case wait for each other instead of taking the
-- same order.

alter table tblProcessoAssunto add column dtaProcessoAssunto timestamp default getdate();
alter table tblProcessoAssunto add column strProcessoAssunto varchar(300);

-- Rows written before the keys existed: a subject repeated on a case keeps
-- its first link, and each case's orders are counted again from 1.
delete from tblProcessoAssunto d
 using tblProcessoAssunto p
 where p.intProcessoId = d.intProcessoId
   and p.intMunicipioComarcaId = d.intMunicipioComarcaId
   and p.intAssuntoId = d.intAssuntoId
   and (p.intOrdem, p.intProcessoAssuntoId) < (d.intOrdem, d.intProcessoAssuntoId);

update tblProcessoAssunto a
   set intOrdem = n.ordem
  from (select intProcessoAssuntoId,
               row_number() over (partition by intProcessoId, intMunicipioComarcaId
                                  order by intOrdem, intProcessoAssuntoId) as ordem
          from tblProcessoAssunto) n
 where n.intProcessoAssuntoId = a.intProcessoAssuntoId
   and a.intOrdem is distinct from n.ordem::integer;

-- The order key is checked at the end of each statement, so that one
-- statement may shift a run of orders by one.
alter table tblProcessoAssunto
    add constraint tblProcessoAssunto_ordem unique (intProcessoId, intMunicipioComarcaId, intOrdem)
        deferrable initially immediate,
    add constraint tblProcessoAssunto_assunto unique (intProcessoId, intMunicipioComarcaId, intAssuntoId),
    add constraint tblProcessoAssunto_ordem_positiva check (intOrdem >= 0);

-- The lock of one case's subjects, held to the end of the transaction.
create or replace function fnTravarAssuntosProcesso(p_intProcessoId integer,
                                                    p_intMunicipioComarcaId integer) returns void
    language sql
    set search_path = public, pg_temp
as $$
    select pg_advisory_xact_lock(hashtextextended('tblprocessoassunto:'
                                                  || coalesce(p_intMunicipioComarcaId, 0)::text || ':'
                                                  || coalesce(p_intProcessoId, 0)::text, 0));
$$;

-- Links a subject to a case with the next order of the case. Refuses a case
-- the caller cannot see in the district, a subject that is not in the table
-- or has subjects below it, and a subject the case already has. erro 0 on
-- success, with the new row's key.
create or replace function sp_CadastrarProcessoAssunto(
    p_intProcessoId integer,
    p_intMunicipioComarcaId integer,
    p_intAssuntoId integer,
    p_strProcessoAssunto text,
    p_intUsuarioId integer)
    returns table (intProcessoAssuntoId integer, erro integer, MSG text)
    language plpgsql
    set search_path = public, pg_temp
as $$
declare
    v_nome text;
    v_ordem integer;
    v_id integer;
begin
    if not exists (select from tblProcesso p
                    where p.intProcessoId = p_intProcessoId
                      and p.intMunicipioComarcaId = p_intMunicipioComarcaId) then
        return query select null::integer, 1, 'Processo não encontrado.'::text;
        return;
    end if;
    select a.strAssuntoCNJ into v_nome from tblAssuntoCNJ a where a.intAssuntoCNJId = p_intAssuntoId;
    if not found then
        return query select null::integer, 1, 'Assunto não encontrado'::text;
        return;
    end if;
    if exists (select from tblAssuntoCNJ f where f.intAssuntoCNJPaiId = p_intAssuntoId) then
        return query select null::integer, 1,
            'Assunto possui subníveis. Escolha um assunto do último nível.'::text;
        return;
    end if;

    perform fnTravarAssuntosProcesso(p_intProcessoId, p_intMunicipioComarcaId);
    if exists (select from tblProcessoAssunto x
                where x.intProcessoId = p_intProcessoId
                  and x.intMunicipioComarcaId = p_intMunicipioComarcaId
                  and x.intAssuntoId = p_intAssuntoId) then
        return query select null::integer, 1, 'Assunto já cadastrado para esse processo.'::text;
        return;
    end if;
    select coalesce(max(x.intOrdem), 0) + 1 into v_ordem
      from tblProcessoAssunto x
     where x.intProcessoId = p_intProcessoId
       and x.intMunicipioComarcaId = p_intMunicipioComarcaId;
    insert into tblProcessoAssunto (intProcessoId, intMunicipioComarcaId, intAssuntoId, intOrdem,
                                    dtaProcessoAssunto, strProcessoAssunto)
    values (p_intProcessoId, p_intMunicipioComarcaId, p_intAssuntoId, v_ordem, getdate(),
            left(coalesce(nullif(btrim(p_strProcessoAssunto), ''), v_nome), 300))
    returning tblProcessoAssunto.intProcessoAssuntoId into v_id;
    return query select v_id, 0, 'Assunto vinculado com sucesso.'::text;
exception
    when unique_violation then
        -- Another caller linked the same subject past the lock (a caller
        -- that writes the table directly).
        return query select null::integer, 1, 'Assunto já cadastrado para esse processo.'::text;
end;
$$;

-- Moves the subject of order p_intOrdem one place up (p_intPasso -1) or
-- down (+1), swapping it with its neighbour through order 0. Returns the
-- subject's order afterwards: unchanged when there is no neighbour on that
-- side or no such subject.
create or replace function fnMoverProcessoAssunto(p_intProcessoId integer,
                                                  p_intMunicipioComarcaId integer,
                                                  p_intOrdem integer,
                                                  p_intPasso integer) returns integer
    language plpgsql
    set search_path = public, pg_temp
as $$
declare
    v_destino integer := p_intOrdem + sign(coalesce(p_intPasso, 0))::integer;
begin
    if p_intOrdem is null or v_destino = p_intOrdem or v_destino < 1 then
        return p_intOrdem;
    end if;
    perform fnTravarAssuntosProcesso(p_intProcessoId, p_intMunicipioComarcaId);
    if (select count(*) from tblProcessoAssunto x
         where x.intProcessoId = p_intProcessoId
           and x.intMunicipioComarcaId = p_intMunicipioComarcaId
           and x.intOrdem in (p_intOrdem, v_destino)) < 2 then
        return p_intOrdem;
    end if;
    update tblProcessoAssunto set intOrdem = 0
     where intProcessoId = p_intProcessoId and intMunicipioComarcaId = p_intMunicipioComarcaId
       and intOrdem = v_destino;
    update tblProcessoAssunto set intOrdem = v_destino
     where intProcessoId = p_intProcessoId and intMunicipioComarcaId = p_intMunicipioComarcaId
       and intOrdem = p_intOrdem;
    update tblProcessoAssunto set intOrdem = p_intOrdem
     where intProcessoId = p_intProcessoId and intMunicipioComarcaId = p_intMunicipioComarcaId
       and intOrdem = 0;
    return v_destino;
end;
$$;

-- Removes one subject link of the district and closes the gap in its case's
-- orders. False when there is no such link.
create or replace function fnRemoverProcessoAssunto(p_intProcessoAssuntoId integer,
                                                    p_intMunicipioComarcaId integer) returns boolean
    language plpgsql
    set search_path = public, pg_temp
as $$
declare
    v_processo integer;
    v_ordem integer;
begin
    select x.intProcessoId into v_processo
      from tblProcessoAssunto x
     where x.intProcessoAssuntoId = p_intProcessoAssuntoId
       and x.intMunicipioComarcaId = p_intMunicipioComarcaId;
    if not found then
        return false;
    end if;
    perform fnTravarAssuntosProcesso(v_processo, p_intMunicipioComarcaId);
    delete from tblProcessoAssunto x
     where x.intProcessoAssuntoId = p_intProcessoAssuntoId
       and x.intMunicipioComarcaId = p_intMunicipioComarcaId
    returning x.intOrdem into v_ordem;
    if not found then
        return false;
    end if;
    update tblProcessoAssunto set intOrdem = intOrdem - 1
     where intProcessoId = v_processo and intMunicipioComarcaId = p_intMunicipioComarcaId
       and intOrdem > v_ordem;
    return true;
end;
$$;

revoke execute on function fnTravarAssuntosProcesso(integer, integer) from public;
revoke execute on function sp_CadastrarProcessoAssunto(integer, integer, integer, text, integer) from public;
revoke execute on function fnMoverProcessoAssunto(integer, integer, integer, integer) from public;
revoke execute on function fnRemoverProcessoAssunto(integer, integer) from public;

-- The roles whose menus reach the case registration hub, which opens the
-- subject form and unlinks subjects.
do $$
declare
    v_papel text;
begin
    foreach v_papel in array array['rolCartorio', 'rolDistribuicao', 'rolDistribuicaoExterna'] loop
        execute format('grant insert, update, delete on tblProcessoAssunto to %I', v_papel);
        execute format('grant execute on function fnTravarAssuntosProcesso(integer, integer) to %I',
                       v_papel);
        execute format('grant execute on function sp_CadastrarProcessoAssunto(integer, integer, integer,'
                       ' text, integer) to %I', v_papel);
        execute format('grant execute on function fnMoverProcessoAssunto(integer, integer, integer,'
                       ' integer) to %I', v_papel);
        execute format('grant execute on function fnRemoverProcessoAssunto(integer, integer) to %I',
                       v_papel);
    end loop;
end;
$$;
