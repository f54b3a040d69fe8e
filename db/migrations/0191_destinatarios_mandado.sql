-- The recipients and the bailiff of a writ of the direct flow, linked by the
-- registry office itself on "Gerar Expediente". Each change is one call that
-- checks again, under the case's lock and then the writ's (the lock order of
-- every writer of writs), what the screen checked: the session's user and
-- sector, the case's secrecy and sector, the writ's situation, the choice
-- itself. A refusal writes nothing.
--
-- Recipients change while the writ is issued (1) or with its bailiff (2),
-- never on an arrest warrant; the bailiff only while the writ is issued.

-- ---------------------------------------------------------------- the writ under its locks

-- Finds the writ (its number names one writ in every district), checks the
-- session and the case under the case's lock, then locks the writ row and
-- reads its current situation (its latest step) and whether it is a warrant.
-- erro 0 when the session may change the writ; otherwise 1 or 2 and why.
create or replace function fnTravarDestinosMandado(
    p_intMandadoId integer, p_intUsuarioId integer,
    out erro integer, out msg text, out intMunicipioComarcaId integer, out intProcessoId integer,
    out intSituacao integer, out bolMandadoPrisao text)
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_sessao record;
    v_recusa text;
begin
    select md.intMunicipioComarcaId, md.intProcessoId
      into fnTravarDestinosMandado.intMunicipioComarcaId, fnTravarDestinosMandado.intProcessoId
      from tblMandado md where md.intMandadoId = p_intMandadoId;
    select s.intPerfilId, s.intSetorId into v_sessao
      from fnPerfilSessaoMovimento(fnTravarDestinosMandado.intMunicipioComarcaId, p_intUsuarioId) s;
    if fnTravarDestinosMandado.intMunicipioComarcaId is null or v_sessao.intPerfilId is null then
        erro := 1;
        msg := 'Usuário da sessão não reconhecido ou expediente não encontrado.';
        return;
    end if;
    v_recusa := fnRecusaEscritaMandado(fnTravarDestinosMandado.intMunicipioComarcaId,
                                       fnTravarDestinosMandado.intProcessoId, v_sessao.intSetorId, p_intUsuarioId);
    if v_recusa is not null then
        erro := 2;
        msg := v_recusa;
        return;
    end if;
    select md.bolMandadoPrisao into fnTravarDestinosMandado.bolMandadoPrisao
      from tblMandado md
     where md.intMandadoId = p_intMandadoId
       and md.intMunicipioComarcaId = fnTravarDestinosMandado.intMunicipioComarcaId
       for update of md;
    select h.intMandadoHistoricoSituacaoId into intSituacao
      from tblMandadoHistorico h
     where h.intMandadoId = p_intMandadoId
       and h.intMunicipioComarcaId = fnTravarDestinosMandado.intMunicipioComarcaId
     order by h.intMandadoHistoricoId desc
     limit 1;
    erro := 0;
    msg := '';
end
$$;

revoke execute on function fnTravarDestinosMandado(integer, integer) from public;

-- Why the recipients of a writ in this situation do not change, null when
-- they do.
create or replace function fnRecusaSituacaoDestinatarios(p_intSituacao integer, p_bolMandadoPrisao text)
    returns text
    language sql immutable
    as $$
    select case
        when p_bolMandadoPrisao = 'S'
            then 'Os destinatários de um mandado de prisão não são alterados.'
        when p_intSituacao is null or p_intSituacao not in (1, 2)
            then 'Só é possível alterar os destinatários de um expediente com o status "Expediente Gerado" ou '
                 '"Entregue ao Oficial de Justiça".'
    end
    $$;

-- ---------------------------------------------------------------- linking a recipient

-- Links one recipient to the writ: a party of the case, a witness of the
-- case, or another addressee by kind and name (stored in upper case), exactly
-- one of the three. A party already a recipient of other writs of the case
-- is linked only once the user confirmed it (bolConfirmaOutros 'S'); until
-- then the answer is erro 10 with the question's first line, naming those
-- writs, and nothing is written. One row: erro (0 linked), MSG and the new
-- recipient row.
create or replace function sp_VincularDestinatarioMandado(
    intMandadoId integer, intProcessoParteId integer, intProcessoTestemunhaId integer,
    intTipoOutraParteId integer, strOutraParte text, bolConfirmaOutros text, intUsuarioId integer)
    returns table (erro integer, MSG text, intMandadoParteId integer)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_id constant integer := sp_VincularDestinatarioMandado.intMandadoId;
    v_parte constant integer := sp_VincularDestinatarioMandado.intProcessoParteId;
    v_testemunha constant integer := sp_VincularDestinatarioMandado.intProcessoTestemunhaId;
    v_tipo constant integer := sp_VincularDestinatarioMandado.intTipoOutraParteId;
    v_nome constant text := upper(btrim(coalesce(sp_VincularDestinatarioMandado.strOutraParte, '')));
    v_trava record;
    v_recusa text;
    v_outros text;
    v_novo integer;
begin
    select * into v_trava from fnTravarDestinosMandado(v_id, sp_VincularDestinatarioMandado.intUsuarioId);
    if v_trava.erro <> 0 then
        return query select v_trava.erro, v_trava.msg, null::integer;
        return;
    end if;
    v_recusa := fnRecusaSituacaoDestinatarios(v_trava.intSituacao, v_trava.bolMandadoPrisao);
    if v_recusa is not null then
        return query select 3, v_recusa, null::integer;
        return;
    end if;
    if (v_parte is not null)::int + (v_testemunha is not null)::int + (v_tipo is not null or v_nome <> '')::int
       <> 1 then
        return query select 4, 'Escolha uma parte, uma testemunha ou outro destinatário para vincular ao expediente.'::text,
                            null::integer;
        return;
    end if;

    if v_parte is not null then
        if not exists (select from tblProcessoParte pp
                        where pp.intProcessoParteId = v_parte and pp.intMunicipioComarcaId = v_trava.intMunicipioComarcaId
                          and pp.intProcessoId = v_trava.intProcessoId and pp.bolParteExcluida = 'N') then
            return query select 4, 'Escolha uma parte para vincular ao expediente.'::text, null::integer;
            return;
        end if;
        if exists (select from tblMandadoParte mp
                    where mp.intMandadoId = v_id and mp.intMunicipioComarcaId = v_trava.intMunicipioComarcaId
                      and mp.intProcessoParteId = v_parte) then
            return query select 5, 'Parte já vinculada ao expediente! Escolha outra parte.'::text, null::integer;
            return;
        end if;
        select string_agg(o.intMandadoId::text, ', ' order by o.intMandadoId) into v_outros
          from (select distinct mp.intMandadoId
                  from tblMandadoParte mp
                 where mp.intProcessoParteId = v_parte and mp.intMunicipioComarcaId = v_trava.intMunicipioComarcaId
                   and mp.intMandadoId <> v_id) o;
        if v_outros is not null and bolConfirmaOutros is distinct from 'S' then
            return query select 10, ('Parte ja vinculada ao(s) expediente(s) ' || v_outros || ' deste mesmo processo.')::text,
                                null::integer;
            return;
        end if;
        insert into tblMandadoParte as mp (intMandadoId, intMunicipioComarcaId, intProcessoParteId, bolIntimado)
        values (v_id, v_trava.intMunicipioComarcaId, v_parte, 'N')
        returning mp.intMandadoParteId into v_novo;
    elsif v_testemunha is not null then
        if not exists (select from tblProcessoTestemunha pt
                        where pt.intProcessoTestemunhaId = v_testemunha
                          and pt.intMunicipioComarcaId = v_trava.intMunicipioComarcaId
                          and pt.intProcessoId = v_trava.intProcessoId) then
            return query select 4, 'Escolha uma testemunha para vincular ao expediente.'::text, null::integer;
            return;
        end if;
        if exists (select from tblMandadoParte mp
                    where mp.intMandadoId = v_id and mp.intMunicipioComarcaId = v_trava.intMunicipioComarcaId
                      and mp.intProcessoTestemunhaId = v_testemunha) then
            return query select 5, 'Testemunha já vinculada ao expediente! Escolha outra testemunha.'::text,
                                null::integer;
            return;
        end if;
        insert into tblMandadoParte as mp (intMandadoId, intMunicipioComarcaId, intProcessoTestemunhaId, bolIntimado)
        values (v_id, v_trava.intMunicipioComarcaId, v_testemunha, 'N')
        returning mp.intMandadoParteId into v_novo;
    else
        if v_tipo is null or not exists (select from tblTipoOutraParte t
                                          where t.intTipoOutraParteId = v_tipo and t.bolCancelado = 'N') then
            return query select 4, 'Informe o tipo de Outro Destinatário a vincular ao expediente.'::text,
                                null::integer;
            return;
        end if;
        if v_nome = '' then
            return query select 4, 'Informe o nome do Outro Destinatário a vincular ao expediente.'::text,
                                null::integer;
            return;
        end if;
        -- Any recipient shown with that name, whatever its kind.
        if exists (select from tblMandadoParte mp
                     left join tblProcessoParte pp on pp.intProcessoParteId = mp.intProcessoParteId
                          and pp.intMunicipioComarcaId = mp.intMunicipioComarcaId
                     left join tblParte p on p.intParteId = pp.intParteId
                     left join tblProcessoTestemunha pt on pt.intProcessoTestemunhaId = mp.intProcessoTestemunhaId
                     left join tblTestemunha t on t.intTestemunhaId = pt.intTestemunhaId
                    where mp.intMandadoId = v_id and mp.intMunicipioComarcaId = v_trava.intMunicipioComarcaId
                      and coalesce(nullif(mp.strOutraParte, ''), p.strParte, t.strTestemunha) = v_nome) then
            return query select 5, 'Destinatário já vinculada ao expediente! Escolha outro Destinatário.'::text,
                                null::integer;
            return;
        end if;
        insert into tblMandadoParte as mp (intMandadoId, intMunicipioComarcaId, strOutraParte, intTipoOutraParteId,
                                           bolIntimado)
        values (v_id, v_trava.intMunicipioComarcaId, left(v_nome, 300), v_tipo, 'N')
        returning mp.intMandadoParteId into v_novo;
    end if;
    return query select 0, ''::text, v_novo;
end
$$;

-- ---------------------------------------------------------------- removing a recipient

-- Removes one recipient row from its writ. One row: erro (0 removed) and MSG.
create or replace function sp_ExcluirDestinatarioMandado(intMandadoParteId integer, intUsuarioId integer)
    returns table (erro integer, MSG text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_linha constant integer := sp_ExcluirDestinatarioMandado.intMandadoParteId;
    v_mandado integer;
    v_trava record;
    v_recusa text;
begin
    select mp.intMandadoId into v_mandado from tblMandadoParte mp where mp.intMandadoParteId = v_linha;
    if v_mandado is null then
        return query select 4, 'Destinatário não encontrado no expediente.'::text;
        return;
    end if;
    select * into v_trava from fnTravarDestinosMandado(v_mandado, sp_ExcluirDestinatarioMandado.intUsuarioId);
    if v_trava.erro <> 0 then
        return query select v_trava.erro, v_trava.msg;
        return;
    end if;
    v_recusa := fnRecusaSituacaoDestinatarios(v_trava.intSituacao, v_trava.bolMandadoPrisao);
    if v_recusa is not null then
        return query select 3, v_recusa;
        return;
    end if;
    -- Another workstation may have removed it while this one waited.
    delete from tblMandadoParte mp
     where mp.intMandadoParteId = v_linha and mp.intMandadoId = v_mandado
       and mp.intMunicipioComarcaId = v_trava.intMunicipioComarcaId;
    if not found then
        return query select 4, 'Destinatário não encontrado no expediente.'::text;
        return;
    end if;
    return query select 0, ''::text;
end
$$;

-- ---------------------------------------------------------------- the bailiff

-- Gives the writ its bailiff, or replaces the one it has: the direct flow
-- keeps one assignment a writ, so every row of the writ goes and the new one
-- comes (type 3, "Expediente a ser cumprido sem Central de Mandados", the
-- server's time). The bailiff is one the session's registry office has now.
-- intOficialAnteriorId is the bailiff the user saw on the writ (null: none);
-- when another workstation changed it meanwhile, the user is told instead.
-- One row: erro (0 assigned) and MSG.
create or replace function sp_SubstituirOficialMandado(
    intMandadoId integer, intOficialJusticaId integer, intOficialAnteriorId integer, intUsuarioId integer)
    returns table (erro integer, MSG text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_id constant integer := sp_SubstituirOficialMandado.intMandadoId;
    v_oficial constant integer := sp_SubstituirOficialMandado.intOficialJusticaId;
    v_trava record;
    v_cartorio integer;
    v_atuais integer[];
begin
    select * into v_trava from fnTravarDestinosMandado(v_id, sp_SubstituirOficialMandado.intUsuarioId);
    if v_trava.erro <> 0 then
        return query select v_trava.erro, v_trava.msg;
        return;
    end if;
    if v_trava.intSituacao is distinct from 1 then
        return query select 3, ('Só é possível vincular ou substituir o oficial de justiça de um expediente com o '
                                'status "Expediente Gerado".')::text;
        return;
    end if;
    if not exists (select from tblMandadoParte mp
                    where mp.intMandadoId = v_id and mp.intMunicipioComarcaId = v_trava.intMunicipioComarcaId) then
        return query select 4, 'Primeiro inclua uma parte/testemunha.'::text;
        return;
    end if;
    v_cartorio := (fnEscopoSegredoSessao()).intCartorioId;
    if v_oficial is null or not exists (
           select from tblCartorioOficialJustica co
            where co.intOficialJusticaId = v_oficial and co.intCartorioId = v_cartorio
              and co.intMunicipioComarcaId = v_trava.intMunicipioComarcaId
              and (co.dtaTermino is null or getdate() between co.dtaInicio and co.dtaTermino)) then
        return query select 4, 'Escolha um oficial de justiça para vincular ao expediente.'::text;
        return;
    end if;
    -- The writ's bailiff as its lists show it: the latest assignment.
    select array_agg(mo.intOficialJusticaId order by mo.intOficialJusticaId) into v_atuais
      from tblMandadoOficialJustica mo
     where mo.intMandadoId = v_id and mo.intMunicipioComarcaId = v_trava.intMunicipioComarcaId
       and mo.dtaDistribuicao = (select max(x.dtaDistribuicao) from tblMandadoOficialJustica x
                                  where x.intMandadoId = v_id
                                    and x.intMunicipioComarcaId = v_trava.intMunicipioComarcaId);
    if v_oficial = any(coalesce(v_atuais, '{}')) then
        return query select 5, ('Oficial de Justiça já vinculado ao expediente! Escolha outro oficial de '
                                'justiça.')::text;
        return;
    end if;
    if (v_atuais is null) <> (intOficialAnteriorId is null)
       or (v_atuais is not null and not intOficialAnteriorId = any(v_atuais)) then
        return query select 6, ('O oficial de justiça do expediente foi alterado em outra estação. Confira o '
                                'oficial atual e tente novamente.')::text;
        return;
    end if;

    delete from tblMandadoOficialJustica mo
     where mo.intMandadoId = v_id and mo.intMunicipioComarcaId = v_trava.intMunicipioComarcaId;
    insert into tblMandadoOficialJustica (intMandadoId, intMunicipioComarcaId, intOficialJusticaId, bolPago,
                                          dtaDistribuicao, intTipoDistribuicaoId, strMotivo, bolAtivo)
    values (v_id, v_trava.intMunicipioComarcaId, v_oficial, 'N', clock_timestamp(), 3,
            'Expediente a ser cumprido sem Central de Mandados', 'S');
    return query select 0, ''::text;
end
$$;

-- ---------------------------------------------------------------- rights

-- "Gerar Expediente" of the secretariat's and the magistrate's menus links
-- the recipients and the bailiff.
revoke execute on function fnRecusaSituacaoDestinatarios(integer, text) from public;
revoke execute on function
    sp_VincularDestinatarioMandado(integer, integer, integer, integer, text, text, integer),
    sp_ExcluirDestinatarioMandado(integer, integer),
    sp_SubstituirOficialMandado(integer, integer, integer, integer)
    from public;
grant execute on function
    sp_VincularDestinatarioMandado(integer, integer, integer, integer, text, text, integer),
    sp_ExcluirDestinatarioMandado(integer, integer),
    sp_SubstituirOficialMandado(integer, integer, integer, integer)
    to "rolCartorio", "rolMagistrado";
