-- Two pieces every writ step runs, made cheap for the steps that carry a
-- thousand writs at once (a bundle built, sent or received).

-- The session behind a call, as before, in PL/pgSQL: a SQL function that
-- sets its own search path is never inlined and is planned again at every
-- call, which made this check half of a bundle's building; PL/pgSQL keeps
-- its plan for the session.
create or replace function fnPerfilSessaoMovimento(p_intMunicipioComarcaId integer, p_intUsuarioId integer)
    returns table (intPerfilId integer, intSetorId integer)
    language plpgsql stable
    set search_path = public, pg_temp
    as $$
begin
    return query
    select up.intPerfilId, up.intSetorId
      from tblUsuarioPerfil up
      join tblUsuario u on u.intUsuarioId = up.intUsuarioId
      join tblPerfil pf on pf.intPerfilId = up.intPerfilId
     where up.intUsuarioId = p_intUsuarioId
       and lower(btrim(u.strUsuario)) = session_user::text
       and u.bolAtivo = 'S' and up.bolAtivo = 'S'
       and up.intMunicipioId = p_intMunicipioComarcaId
       and pf.strUsuarioPerfil = current_setting('role', true)
       and current_setting('lumorapg.intsetorid', true) ~ '^[0-9]{1,9}$'
       and up.intSetorId = current_setting('lumorapg.intsetorid', true)::integer
     order by up.intUsuarioPerfilId
     limit 1;
end
$$;
revoke execute on function fnPerfilSessaoMovimento(integer, integer) from public;

-- The writ row's situation is its latest step's, as before, now set once per
-- statement for every writ the statement gave a step or took one from,
-- instead of once per step row.
create or replace function fnMandadoSituacaoAtualComando() returns trigger
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
begin
    update tblMandado m
       set intMandadoHistoricoSituacaoId = (
               select h.intMandadoHistoricoSituacaoId
                 from tblMandadoHistorico h
                where h.intMandadoId = m.intMandadoId
                  and h.intMunicipioComarcaId = m.intMunicipioComarcaId
                order by h.intMandadoHistoricoId desc
                limit 1)
     where (m.intMandadoId, m.intMunicipioComarcaId) in
           (select distinct a.intMandadoId, a.intMunicipioComarcaId from passos_alterados a);
    return null;
end
$$;
revoke execute on function fnMandadoSituacaoAtualComando() from public;

drop trigger if exists trgMandadoSituacaoAtual on tblMandadoHistorico;
drop trigger if exists trgMandadoSituacaoAtualInsercao on tblMandadoHistorico;
drop trigger if exists trgMandadoSituacaoAtualRemocao on tblMandadoHistorico;
create trigger trgMandadoSituacaoAtualInsercao
    after insert on tblMandadoHistorico
    referencing new table as passos_alterados
    for each statement execute function fnMandadoSituacaoAtualComando();
create trigger trgMandadoSituacaoAtualRemocao
    after delete on tblMandadoHistorico
    referencing old table as passos_alterados
    for each statement execute function fnMandadoSituacaoAtualComando();
drop function if exists fnMandadoSituacaoAtual();
