-- The case-registration steps: moving a party's links only in a district of
-- the session, with custody flags that follow the merged history; the
-- bailiffs of each registry office filled from what the database already
-- knows of them.

-- ---------------------------------------------------------------- moving a party's links

-- Moves the links of party p_IntParteIDorigem in district
-- p_IntMunicipioComarca to party p_IntparteIDDestino, with their lawyers,
-- articles and history. Where the destination is already a party of the
-- same case the two links become one: the destination's link keeps what
-- both had. With p_bolExcluirParteOrigem 'S' the origin party is deleted
-- from the register, but only when no link of any district (nor a
-- representation) still names it. The same party on both sides is refused:
-- merging a link into itself would delete it.
--
-- Answers one row (interro, MSG): interro 0 is success; otherwise the step
-- that failed, with MSG naming it for the clerk, and nothing is changed.
-- It runs with its owner's rights: links of secret cases move as well, since
-- a party left half-moved would be worse than the clerk not seeing them.
-- Because it does, the district must be one the session works in (a
-- profile row of the connected user for the session's role and sector):
-- another district's links are not the clerk's to move. A merged link's
-- custody flag comes from the merged history, its latest custody event
-- deciding, and every case touched has its defendant-in-custody flag
-- computed again, since the person behind a link may have changed.
create or replace function SP_TransferirParte(p_IntParteIDorigem integer, p_IntparteIDDestino integer,
                                              p_IntMunicipioComarca integer, p_bolExcluirParteOrigem text,
                                              p_intusuarioid integer, p_bolMostraSelect text default 'S')
    returns table (interro integer, MSG text)
    language plpgsql security definer
    set search_path = public, pg_temp
as $$
declare
    v_passo integer := 0;
    v_nome_passo text := '';
    v_origem record;
    v_destino integer;
    v_removida boolean := false;
begin
    if p_IntParteIDorigem is null or p_IntparteIDDestino is null then
        return query select 1, 'escolha das partes: origem ou destino não informada.'::text;
        return;
    end if;
    if p_IntParteIDorigem = p_IntparteIDDestino then
        return query select 2, 'escolha das partes: a parte origem é a mesma parte destino.'::text;
        return;
    end if;
    if not exists (select from tblParte where intParteId = p_IntParteIDorigem)
       or not exists (select from tblParte where intParteId = p_IntparteIDDestino) then
        return query select 3, 'escolha das partes: parte não cadastrada.'::text;
        return;
    end if;
    if coalesce(p_bolExcluirParteOrigem, '') not in ('S', 'N') then
        return query select 4, 'pedido de exclusão da parte origem.'::text;
        return;
    end if;
    -- The cluster's administrators (maintenance) are not asked.
    if not exists (select from pg_roles r where r.rolname = session_user and r.rolsuper)
       and not coalesce(p_IntMunicipioComarca = any ((fnEscopoSegredoSessao()).intComarcas), false) then
        return query select 6, 'comarca da sessão: a comarca informada não é a do usuário.'::text;
        return;
    end if;

    begin
        v_passo := 5;
        v_nome_passo := 'bloqueio das partes.';
        -- Two moves touching one party run one after the other.
        perform 1 from tblParte where intParteId in (p_IntParteIDorigem, p_IntparteIDDestino)
          order by intParteId for update;

        for v_origem in
            select pp.intProcessoParteId, pp.intProcessoId, pp.bolParteExcluida, pp.bolPreso
              from tblProcessoParte pp
             where pp.intParteId = p_IntParteIDorigem and pp.intMunicipioComarcaId = p_IntMunicipioComarca
             order by pp.intProcessoId
               for update
        loop
            perform pg_advisory_xact_lock(fnChaveTravaPartesProcesso(v_origem.intProcessoId, p_IntMunicipioComarca));
            select pp.intProcessoParteId into v_destino
              from tblProcessoParte pp
             where pp.intParteId = p_IntparteIDDestino and pp.intProcessoId = v_origem.intProcessoId
               and pp.intMunicipioComarcaId = p_IntMunicipioComarca
               for update;
            if not found then
                v_passo := 10;
                v_nome_passo := 'vínculo da parte ao processo ' || v_origem.intProcessoId || '.';
                update tblProcessoParte set intParteId = p_IntparteIDDestino
                 where intProcessoParteId = v_origem.intProcessoParteId
                   and intMunicipioComarcaId = p_IntMunicipioComarca;
                -- A natural person may now stand where a legal one stood.
                perform fnRecalcularReuPreso(v_origem.intProcessoId, p_IntMunicipioComarca);
                continue;
            end if;

            -- The destination is already a party of the case: its link takes
            -- over what the origin's had, without doubling a lawyer or article.
            v_passo := 11;
            v_nome_passo := 'transferência dos advogados no processo ' || v_origem.intProcessoId || '.';
            update tblProcessoParteAdvogado a set intProcessoParteId = v_destino
             where a.intProcessoParteId = v_origem.intProcessoParteId
               and not exists (select from tblProcessoParteAdvogado d
                                where d.intProcessoParteId = v_destino and d.intAdvogadoId = a.intAdvogadoId);
            delete from tblProcessoParteAdvogado where intProcessoParteId = v_origem.intProcessoParteId;

            v_passo := 12;
            v_nome_passo := 'transferência dos artigos no processo ' || v_origem.intProcessoId || '.';
            update tblProcessoParteArtigo a set intProcessoParteId = v_destino
             where a.intProcessoParteId = v_origem.intProcessoParteId
               and a.intMunicipioComarcaId = p_IntMunicipioComarca
               and not exists (select from tblProcessoParteArtigo d
                                where d.intProcessoParteId = v_destino
                                  and d.intMunicipioComarcaId = p_IntMunicipioComarca
                                  and d.intArtigoId = a.intArtigoId
                                  and coalesce(d.intTipoSolicitanteId, 0) = coalesce(a.intTipoSolicitanteId, 0));
            delete from tblProcessoParteArtigo
             where intProcessoParteId = v_origem.intProcessoParteId
               and intMunicipioComarcaId = p_IntMunicipioComarca;

            v_passo := 13;
            v_nome_passo := 'transferência do histórico no processo ' || v_origem.intProcessoId || '.';
            update tblProcessoParteHistorico set intProcessoParteId = v_destino
             where intProcessoParteId = v_origem.intProcessoParteId;

            -- A link still active on either side stays so; custody follows the
            -- latest custody event of the merged history.
            v_passo := 14;
            v_nome_passo := 'união dos vínculos no processo ' || v_origem.intProcessoId || '.';
            update tblProcessoParte
               set bolParteExcluida = case when v_origem.bolParteExcluida = 'N' then 'N' else bolParteExcluida end
             where intProcessoParteId = v_destino and intMunicipioComarcaId = p_IntMunicipioComarca;
            delete from tblProcessoParte
             where intProcessoParteId = v_origem.intProcessoParteId
               and intMunicipioComarcaId = p_IntMunicipioComarca;
            perform fnRecalcularPresoParte(v_destino, p_IntMunicipioComarca);
            perform fnRecalcularReuPreso(v_origem.intProcessoId, p_IntMunicipioComarca);
        end loop;

        v_passo := 20;
        v_nome_passo := 'transferência das representações.';
        update tblProcessoParte set intParteId_Representante1 = p_IntparteIDDestino
         where intParteId_Representante1 = p_IntParteIDorigem and intMunicipioComarcaId = p_IntMunicipioComarca;
        update tblProcessoParte set intParteId_Representante2 = p_IntparteIDDestino
         where intParteId_Representante2 = p_IntParteIDorigem and intMunicipioComarcaId = p_IntMunicipioComarca;

        if p_bolExcluirParteOrigem = 'S'
           and not exists (select from tblProcessoParte
                            where intParteId = p_IntParteIDorigem
                               or intParteId_Representante1 = p_IntParteIDorigem
                               or intParteId_Representante2 = p_IntParteIDorigem) then
            v_passo := 30;
            v_nome_passo := 'exclusão da parte origem.';
            -- Whatever else still names the party (a petition, a protocol)
            -- keeps it in the register: the move itself stands.
            begin
                delete from tblParteFisicaAlcunha
                 where intParteFisicaId in (select intParteFisicaId from tblParteFisica
                                             where intParteId = p_IntParteIDorigem);
                delete from tblParteFisica where intParteId = p_IntParteIDorigem;
                delete from tblParteJuridica where intParteId = p_IntParteIDorigem;
                delete from tblPartePerfil where intParteId = p_IntParteIDorigem;
                delete from tblParteDocumento where intParteId = p_IntParteIDorigem;
                delete from tblParte where intParteId = p_IntParteIDorigem;
                v_removida := true;
            exception
                when foreign_key_violation then
                    v_removida := false;
            end;
        end if;
    exception
        when others then
            return query select v_passo, v_nome_passo;
            return;
    end;

    return query select 0, case when v_removida then 'Parte origem excluída.'
                                else 'Parte origem mantida.' end;
end;
$$;

revoke execute on function SP_TransferirParte(integer, integer, integer, text, integer, text) from public;

-- ---------------------------------------------------------------- bailiffs of the registry offices

-- The last distribution of a case and the exceptional registration offer the
-- bailiffs whose attachment to the registry office is current. Until the
-- administration keeps the attachments, they are taken from what the
-- database already holds: a bailiff who served a distribution of the office
-- (attached from the first of them), and a bailiff who is a user with an
-- active profile row in the office. A bailiff already attached to the office
-- in the district, current or not, is left as the attachment says. Answers
-- how many attachments it added; running it again adds nothing new.
create or replace function fnPreencherOficiaisCartorio()
    returns integer
    language plpgsql volatile
    set search_path = public, pg_temp
    as $$
declare
    v_inseridos integer;
begin
    insert into tblCartorioOficialJustica (intOficialJusticaId, intCartorioId, intMunicipioComarcaId, dtaInicio)
    select o.intOficialJusticaId, o.intCartorioId, o.intMunicipioComarcaId, min(o.dtaInicio)
      from (select d.intOficialJusticaId, d.intCartorioId, d.intMunicipioComarcaId,
                   d.dtaDistribuicao::date::timestamp as dtaInicio
              from tblDistribuicao d
             where d.intOficialJusticaId is not null
            union all
            select oj.intOficialJusticaId, up.intCartorioId, up.intMunicipioId, null::timestamp
              from tblOficialJustica oj
              join tblUsuarioPerfil up on up.intUsuarioId = oj.intUsuarioId
             where up.bolAtivo = 'S' and up.intCartorioId is not null) o
      join tblOficialJustica oj on oj.intOficialJusticaId = o.intOficialJusticaId
      join tblCartorio c on c.intCartorioId = o.intCartorioId and c.intMunicipioComarcaId = o.intMunicipioComarcaId
     where not exists (select from tblCartorioOficialJustica co
                        where co.intOficialJusticaId = o.intOficialJusticaId
                          and co.intCartorioId = o.intCartorioId
                          and co.intMunicipioComarcaId = o.intMunicipioComarcaId)
     group by o.intOficialJusticaId, o.intCartorioId, o.intMunicipioComarcaId;
    get diagnostics v_inseridos = row_count;
    return v_inseridos;
end
$$;

-- Maintenance only: no menu runs it.
revoke execute on function fnPreencherOficiaisCartorio() from public;

select fnPreencherOficiaisCartorio();
