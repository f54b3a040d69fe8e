-- Moving every case of a lawyer or of a party to another registration (to
-- merge duplicates), and the divorce data that judgments of divorce cases
-- carry for the national statistics institute.

-- ---------------------------------------------------------------- moving a party's cases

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
               and not exists (select from tblProcessoParteArtigo d
                                where d.intProcessoParteId = v_destino and d.intArtigoId = a.intArtigoId
                                  and coalesce(d.intTipoSolicitanteId, 0) = coalesce(a.intTipoSolicitanteId, 0));
            delete from tblProcessoParteArtigo where intProcessoParteId = v_origem.intProcessoParteId;

            v_passo := 13;
            v_nome_passo := 'transferência do histórico no processo ' || v_origem.intProcessoId || '.';
            update tblProcessoParteHistorico set intProcessoParteId = v_destino
             where intProcessoParteId = v_origem.intProcessoParteId;

            -- A link still active or in custody on either side stays so.
            v_passo := 14;
            v_nome_passo := 'união dos vínculos no processo ' || v_origem.intProcessoId || '.';
            update tblProcessoParte
               set bolParteExcluida = case when v_origem.bolParteExcluida = 'N' then 'N' else bolParteExcluida end,
                   bolPreso = case when v_origem.bolPreso = 'S' then 'S' else bolPreso end
             where intProcessoParteId = v_destino and intMunicipioComarcaId = p_IntMunicipioComarca;
            delete from tblProcessoParte
             where intProcessoParteId = v_origem.intProcessoParteId
               and intMunicipioComarcaId = p_IntMunicipioComarca;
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

-- ---------------------------------------------------------------- moving a lawyer's cases

-- Moves every link of lawyer p_intAdvogadoOrigem, in every district (the
-- register is one for all of them), to lawyer p_intAdvogadoDestino; where
-- the destination already acts for the same party the origin's link is
-- dropped. Answers the number of links that now name the destination in
-- place of the origin. Runs with its owner's rights so the links of secret
-- cases move too; the caller's transaction decides whether it stands.
create or replace function sp_TransferirAdvogado(p_intAdvogadoOrigem integer, p_intAdvogadoDestino integer)
    returns table (erro integer, MSG text, qtd integer)
    language plpgsql security definer
    set search_path = public, pg_temp
as $$
declare
    v_qtd integer;
begin
    if p_intAdvogadoOrigem is null or p_intAdvogadoDestino is null then
        return query select 1, 'Para que a transferencia seja efetuada é necessário a escolha do advogado destino!'::text, 0;
        return;
    end if;
    if p_intAdvogadoOrigem = p_intAdvogadoDestino then
        return query select 2, 'O Advogado Origem não pode ser igual ao Advogado de Destino!'::text, 0;
        return;
    end if;
    perform 1 from tblAdvogado where intAdvogadoId in (p_intAdvogadoOrigem, p_intAdvogadoDestino)
      order by intAdvogadoId for update;
    if (select count(*) from tblAdvogado where intAdvogadoId in (p_intAdvogadoOrigem, p_intAdvogadoDestino)) < 2 then
        return query select 3, 'Advogado não cadastrado.'::text, 0;
        return;
    end if;
    update tblProcessoParteAdvogado a set intAdvogadoId = p_intAdvogadoDestino
     where a.intAdvogadoId = p_intAdvogadoOrigem
       and not exists (select from tblProcessoParteAdvogado d
                        where d.intProcessoParteId = a.intProcessoParteId and d.intAdvogadoId = p_intAdvogadoDestino);
    get diagnostics v_qtd = row_count;
    delete from tblProcessoParteAdvogado where intAdvogadoId = p_intAdvogadoOrigem;
    return query select 0, ''::text, v_qtd;
end;
$$;

revoke execute on function sp_TransferirAdvogado(integer, integer) from public;

-- Deletes a lawyer from the register only when no link of any district
-- names it any more. Answers whether it was deleted.
create or replace function sp_ExcluirAdvogadoSemVinculo(p_intAdvogadoId integer)
    returns table (bolExcluido char(1))
    language plpgsql security definer
    set search_path = public, pg_temp
as $$
begin
    perform 1 from tblAdvogado where intAdvogadoId = p_intAdvogadoId for update;
    if not found or exists (select from tblProcessoParteAdvogado where intAdvogadoId = p_intAdvogadoId) then
        return query select 'N'::char(1);
        return;
    end if;
    begin
        delete from tblAdvogado where intAdvogadoId = p_intAdvogadoId;
    exception
        when foreign_key_violation then
            return query select 'N'::char(1);
            return;
    end;
    return query select 'S'::char(1);
end;
$$;

revoke execute on function sp_ExcluirAdvogadoSemVinculo(integer) from public;

-- ---------------------------------------------------------------- divorce data

create table tblTipoRegimeBens (
    intTipoRegimeBensId integer primary key,
    strTipoRegimeBens varchar(100) not null
);

create table tblTipoGuarda (
    intTipoGuardaId integer primary key,
    strTipoGuarda varchar(100) not null
);

create table tblDivorcioIBGE (
    intDivorcioIBGEId integer generated by default as identity primary key,
    dtaCasamento timestamp not null,
    intTipoRegimeBensId integer not null references tblTipoRegimeBens,
    intQtdeFilhosMenor integer not null default 0 check (intQtdeFilhosMenor >= 0),
    intQtdeFilhosMaior integer not null default 0 check (intQtdeFilhosMaior >= 0),
    intTipoGuardaId integer not null references tblTipoGuarda
);

grant select on tblTipoRegimeBens, tblTipoGuarda to rollumorapg;

-- ---------------------------------------------------------------- rights

-- The two moves are items of the distribution menu.
grant execute on function SP_TransferirParte(integer, integer, integer, text, integer, text) to "rolDistribuicao";
grant execute on function sp_TransferirAdvogado(integer, integer) to "rolDistribuicao";
grant execute on function sp_ExcluirAdvogadoSemVinculo(integer) to "rolDistribuicao";

-- Judgments are registered by the registry office; the dialog reads and
-- corrects the divorce data of a judgment.
grant select, insert, update on tblDivorcioIBGE to "rolCartorio";
grant usage on sequence tbldivorcioibge_intdivorcioibgeid_seq to "rolCartorio";
