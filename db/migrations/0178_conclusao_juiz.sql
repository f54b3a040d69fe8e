-- A case concluded to the judge is the magistrate's to work while it is
-- with him, from his own office, whatever sector the case lies in: the
-- registry office concludes it and the judge's office receives the
-- conclusion, and the case itself never has to travel to the judge's sector
-- for the judge to decide it. The magistrate's session (profile 1) may then
-- record the magistrate's movements (types of profile 1, no send or return)
-- and the judgment; every other session keeps the rule of the case's sector.
--
-- Also: taking the pending mark off a case's conclusion when a judgment is
-- recorded is the office's reception of that conclusion, so it stamps the
-- reception too; the judgment's movement then records the magistrate's step
-- and the case goes back to the registry office to be received.

-- ---------------------------------------------------------------- the rule

-- Whether the case is with the judge: its latest open conclusion was
-- received in the judge's office and the magistrate has not acted on it
-- yet, and the case is not on its way to any sector (its latest send, if
-- any, was received).
create or replace function fnProcessoComMagistrado(p_intMunicipioComarcaId integer, p_intProcessoId integer)
    returns boolean
    language sql stable
    set search_path = public, pg_temp
    as $$
    select coalesce((
               select c.dtaConclusoRecebimento is not null and c.dtaMagistrado is null
                 from tblProtocoloProcessoConcluso c
                where c.intProcessoId = p_intProcessoId and c.intMunicipioComarcaId = p_intMunicipioComarcaId
                  and c.bolFinalizado = 'N'
                order by c.intProtocoloProcessoConclusoId desc
                limit 1), false)
       and coalesce((
               select t.bolProtocolo <> '1'
                 from tblMovimento m
                 join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId
                where m.intProcessoId = p_intProcessoId and m.intMunicipioComarcaId = p_intMunicipioComarcaId
                  and t.bolProtocolo in ('1', '2') and m.bolCancelado = 'N'
                order by m.dtaMovimento desc, m.intMovimentoId desc
                limit 1), true)
    $$;

revoke execute on function fnProcessoComMagistrado(integer, integer) from public;
grant execute on function fnProcessoComMagistrado(integer, integer) to "rolMagistrado";

-- Why the session may not write the case's judgment, null when it may: the
-- magistrate's session on a case with the judge, or the rule of the case's
-- sector (fnRecusaEscritaProcesso).
create or replace function fnRecusaEscritaJulgamento(p_intMunicipioComarcaId integer, p_intProcessoId integer,
                                                     p_intPerfilId integer, p_intSetorId integer,
                                                     p_intUsuarioId integer)
    returns text
    language sql stable
    set search_path = public, pg_temp
    as $$
    select case when p_intPerfilId = 1 and fnProcessoComMagistrado(p_intMunicipioComarcaId, p_intProcessoId)
                then null
                else fnRecusaEscritaProcesso(p_intMunicipioComarcaId, p_intProcessoId, p_intSetorId,
                                             p_intUsuarioId, false) end
    $$;

revoke execute on function fnRecusaEscritaJulgamento(integer, integer, integer, integer, integer) from public;

-- ---------------------------------------------------------------- the judgment

-- A judgment ends the case's conclusion: its active conclusion movements
-- (type 51) stop showing "(pendente)", and an open conclusion the judge's
-- office had not received yet is received now, so that the judgment's
-- movement records the magistrate's step. Through a procedure, so the
-- judgment forms' roles need no update right on the movements themselves.
create or replace function sp_RetirarPendente(intMunicipioComarcaId integer, intProcessoId integer,
                                              intUsuarioId integer)
    returns integer
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := sp_RetirarPendente.intMunicipioComarcaId;
    v_processo constant integer := sp_RetirarPendente.intProcessoId;
    v_sessao record;
    v_recusa text;
    v_qtde integer;
begin
    select s.intPerfilId, s.intSetorId into v_sessao
      from fnPerfilSessaoMovimento(v_comarca, sp_RetirarPendente.intUsuarioId) s;
    if v_sessao.intPerfilId is null then
        raise exception 'Usuário da sessão não reconhecido.' using errcode = '42501';
    end if;
    -- The same rule as recording the judgment.
    v_recusa := fnRecusaEscritaJulgamento(v_comarca, v_processo, v_sessao.intPerfilId, v_sessao.intSetorId,
                                          sp_RetirarPendente.intUsuarioId);
    if v_recusa is not null then
        raise exception '%', v_recusa using errcode = '42501';
    end if;
    update tblMovimento m
       set strTipoMovimento = btrim(replace(m.strTipoMovimento, '(pendente)', ''))
     where m.intMunicipioComarcaId = v_comarca and m.intProcessoId = v_processo
       and m.intTipoMovimentoCNJId = 51 and m.bolCancelado = 'N'
       and m.strTipoMovimento like '%(pendente)%';
    get diagnostics v_qtde = row_count;
    update tblProtocoloProcessoConcluso c set dtaConclusoRecebimento = clock_timestamp()
     where c.intProcessoId = v_processo and c.intMunicipioComarcaId = v_comarca and c.bolFinalizado = 'N'
       and c.dtaConclusoRecebimento is null;
    return v_qtde;
end
$$;

-- Records a judgment with its movement for the case and, when
-- bolProcessoConectado is 'S', for each case connected to it; the divorce
-- data go to the main case. One row: the main case's judgment id,
-- interro (0 recorded) and MSG. The judge records it on a case with him
-- from his own office; anyone else in the case's sector.
create or replace function sp_CadastrarSentenca(
    intProcessoId integer, intMunicipioComarcaId integer, dtaProlatacao timestamp, intJuizId integer,
    IntTipoMovimentoCNJId integer, strTipoMovimento text, dtaPublicacao timestamp, strLivro text, strFolha text,
    strMov text, documento integer, bolProcessoConectado text, intUsuarioId integer, dtaCasamento timestamp,
    intTipoRegimeBensId integer, intTipoGuardaid integer, intQtdeFilhosMenor integer, intQtdeFilhosMaior integer)
    returns table (intSentencaId integer, interro integer, MSG text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := sp_CadastrarSentenca.intMunicipioComarcaId;
    v_processo constant integer := sp_CadastrarSentenca.intProcessoId;
    v_usuario constant integer := sp_CadastrarSentenca.intUsuarioId;
    v_tipo record;
    v_sessao record;
    v_recusa text;
    v_casos integer[];
    v_caso integer;
    v_movimento integer;
    v_id integer;
    v_principal integer;
    v_divorcio boolean;
begin
    select s.intPerfilId, s.intSetorId into v_sessao from fnPerfilSessaoMovimento(v_comarca, v_usuario) s;
    if v_sessao.intPerfilId is null then
        return query select null::integer, 1, 'Usuário da sessão não reconhecido.'::text;
        return;
    end if;
    select t.intTipoMovimentoCNJId, t.intTipoMovimentoCNJPaiId into v_tipo
      from tblTipoMovimentoCNJ t
     where t.intTipoMovimentoCNJId = sp_CadastrarSentenca.IntTipoMovimentoCNJId and t.intTipoMovimentoCNJGrupoId = 3
       and not exists (select from tblTipoMovimentoCNJ f
                        where f.intTipoMovimentoCNJPaiId = t.intTipoMovimentoCNJId and f.intTipoMovimentoCNJGrupoId = 3);

    v_casos := array[v_processo];
    if bolProcessoConectado = 'S' then
        v_casos := v_casos || array(select distinct c.intProcessoConectadoId from tblConexao c
                                     where c.intProcessoPrincipalId = v_processo and c.intMunicipioComarcaId = v_comarca
                                       and c.intProcessoConectadoId <> v_processo);
    end if;
    -- Every case written, locked in ascending order (the shared order).
    perform 1 from tblProcesso p
     where p.intMunicipioComarcaId = v_comarca and p.intProcessoId = any (v_casos)
     order by p.intProcessoId
       for update;

    v_recusa := fnRecusaEscritaJulgamento(v_comarca, v_processo, v_sessao.intPerfilId, v_sessao.intSetorId,
                                          v_usuario);
    v_divorcio := exists (select from tblProcesso p
                           where p.intProcessoId = v_processo and p.intMunicipioComarcaId = v_comarca
                             and p.intClasseCNJId in (98, 99))
                  and v_tipo.intTipoMovimentoCNJPaiId is distinct from 456;
    v_recusa := coalesce(v_recusa, case
        when dtaProlatacao is null then 'Data de Prolatação inválida!'
        when intJuizId is null or not exists (select from tblJuiz j where j.intJuizId = sp_CadastrarSentenca.intJuizId)
            then 'Juiz não selecionadao. Informe um Juiz!'
        when v_tipo.intTipoMovimentoCNJId is null then 'Escolha um Tipo de Movimento!'
        when documento is null or not exists (select from tblProcessoDocumento d
                                               where d.intProcessoDocumentoId = documento
                                                 and d.intProcessoId = v_processo
                                                 and d.intMunicipioComarcaId = v_comarca)
            then 'Documento não informado. Selecione ou crie um documento para a sentença!'
        when btrim(coalesce(strMov, '')) = '' then 'Digite a Descritiva da Sentença!'
        when v_divorcio and (dtaCasamento is null or intTipoRegimeBensId is null or intTipoGuardaid is null
                             or coalesce(intQtdeFilhosMenor, -1) < 0 or coalesce(intQtdeFilhosMaior, -1) < 0)
            then 'Para setenciar um divórcio, são necessárias algumas informações adicionais.'
    end);
    if v_recusa is not null then
        return query select null::integer, 2, v_recusa;
        return;
    end if;

    foreach v_caso in array v_casos loop
        continue when not exists (select from tblProcesso p
                                   where p.intProcessoId = v_caso and p.intMunicipioComarcaId = v_comarca);
        v_movimento := fnGravarMovimento(v_comarca, v_caso, v_tipo.intTipoMovimentoCNJId, left(strMov, 4000),
                                         v_usuario, null, null, sp_CadastrarSentenca.intJuizId);
        -- The type's text as the form composed it (the party named), keeping the pending mark.
        if nullif(btrim(coalesce(strTipoMovimento, '')), '') is not null then
            update tblMovimento m
               set strTipoMovimento = left(sp_CadastrarSentenca.strTipoMovimento
                                           || case when m.strTipoMovimento like '% (pendente)' then ' (pendente)'
                                                   else '' end, 300)
             where m.intMovimentoId = v_movimento and m.intMunicipioComarcaId = v_comarca;
        end if;
        insert into tblSentenca as s (intMunicipioComarcaId, intProcessoId, dtaProlatacao, dtaPublicacao, strLivro,
                                      strFolha, strDescritiva, intDocumentoId, intMovimentoId, intTipoMovimentoCNJId,
                                      intJuizId)
        values (v_comarca, v_caso, date_trunc('day', dtaProlatacao), sp_CadastrarSentenca.dtaPublicacao,
                sp_CadastrarSentenca.strLivro, sp_CadastrarSentenca.strFolha, strMov,
                case when v_caso = v_processo then documento end, v_movimento, v_tipo.intTipoMovimentoCNJId,
                sp_CadastrarSentenca.intJuizId)
        returning s.intSentencaId into v_id;
        if v_caso = v_processo then
            v_principal := v_id;
        end if;
    end loop;

    if v_divorcio then
        insert into tblDivorcioIBGE (dtaCasamento, intTipoRegimeBensId, intQtdeFilhosMenor, intQtdeFilhosMaior,
                                     intTipoGuardaId, intProcessoId, intMunicipioComarcaId)
        values (date_trunc('day', dtaCasamento), intTipoRegimeBensId, intQtdeFilhosMenor, intQtdeFilhosMaior,
                intTipoGuardaid, v_processo, v_comarca);
    end if;
    return query select v_principal, 0, ''::text;
end
$$;

-- ---------------------------------------------------------------- the batch

-- Records one movement of one type for every case of the list, each case in
-- a subtransaction of its own: a case refused or failing leaves nothing and
-- the others go on. One row per case: processo, erro (0 recorded) and
-- retorno (why not). Each case is checked again here, whatever the form
-- checked: active; lying in the session's sector (or, for a magistrate's
-- movement by the magistrate's session, with the judge), or in transit to or
-- from it and then only a return; the type in the profile's catalogue; not
-- appended to an active case for a send or return; a send only to a sector
-- its sector sends to (the rows of tblSetorRemessa the form offers). A send
-- or return carries the case's active appended cases along. An append takes the district's
-- appending lock first and locks the appended case's row with the others.
create or replace function sp_MovimentarProcesso_Lote(
    strListaProcesso text, intMunicipioComarcaId integer, intTipoMovimentoCNJId integer, strMovimento text,
    bolIsentaCustas text, strJustificativaIsencaoCustas text, intJuizId integer, strListaProcessoParte text,
    intMovimentoAnteriorId integer, dtaMovimentoAnterior timestamp, intSetorOrigemId integer,
    intSetorDestinoId integer, intTipoConclusaoId integer, intDocumentoGrupoId integer, strAtoPublicado text,
    dtaPublicacao timestamp, intSituacaoEventoId integer, dtaEvento timestamp, strLocalEvento text,
    intDestinatarioId integer, intTipoPeticaoId integer, bolVistosEmCorreicao text, intEscrivaoId integer,
    bolMudarLocalizacaoFisica text, strLocalizacao text, strObservacao text, bolDeclinioCompetencia text,
    intProcessoId_Apenso integer, intVolumes_Apenso integer, strAdvogado text, dtaTransitoJulgado timestamp,
    intMandadoId integer, intPeticaoId integer, intUsuarioId integer, bolMostraSelect text)
    returns table (processo integer, erro integer, retorno text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := sp_MovimentarProcesso_Lote.intMunicipioComarcaId;
    v_tipoId constant integer := sp_MovimentarProcesso_Lote.intTipoMovimentoCNJId;
    v_usuario constant integer := sp_MovimentarProcesso_Lote.intUsuarioId;
    v_sessao record;
    v_tipo record;
    v_ids integer[];
    v_texto text;
    v_caso integer;
    v_caso_lido integer;
    v_setorCaso integer;
    v_ultimo record;
    v_principal integer;
    v_apensos integer[];
    v_apenso integer;
    v_movimento integer;
    v_origem integer;
    v_destino integer;
    v_detalhes jsonb;
    v_partes integer[];
    v_parte integer;
    v_recusa text;
begin
    -- The list: case ids joined by ",", nothing else.
    if coalesce(strListaProcesso, '') !~ '^\s*[0-9]{1,9}\s*(,\s*[0-9]{1,9}\s*)*$' then
        return query select null::integer, 1, 'Lista de processos inválida.'::text;
        return;
    end if;
    select array_agg(distinct x::integer) into v_ids
      from unnest(string_to_array(strListaProcesso, ',')) as x;

    select s.intPerfilId, s.intSetorId into v_sessao from fnPerfilSessaoMovimento(v_comarca, v_usuario) s;
    if v_sessao.intPerfilId is null then
        return query select x, 2, 'Usuário ou setor da sessão não reconhecido.'::text from unnest(v_ids) x;
        return;
    end if;

    select t.*,
           exists (select from tblTipoMovimentoCNJPerfil tp
                    where tp.intTipoMovimentoCNJId = t.intTipoMovimentoCNJId
                      and tp.intPerfilId = v_sessao.intPerfilId) as bolNoCatalogo
      into v_tipo
      from tblTipoMovimentoCNJ t
     where t.intTipoMovimentoCNJId = v_tipoId;
    if v_tipo.intTipoMovimentoCNJId is null or not v_tipo.bolNoCatalogo or v_tipo.bolDesabilitado = 'S'
       or v_tipo.bolAutomatico = 'S' then
        return query select x, 3, 'Tipo de movimento não permitido para o seu perfil.'::text from unnest(v_ids) x;
        return;
    end if;

    if strListaProcessoParte ~ '^\s*[0-9]{1,10}\s*(,\s*[0-9]{1,10}\s*)*$' then
        select array_agg(x::integer) into v_partes from unnest(string_to_array(strListaProcessoParte, ',')) x;
    end if;

    -- An append takes the district's appending lock before any case row:
    -- a ring of appended cases can be closed by two sessions appending
    -- disjoint pairs, so appends of a district run one at a time.
    if v_tipoId = 135 and coalesce(intProcessoId_Apenso, -1) > 0 then
        perform pg_advisory_xact_lock(fnChaveTravaApensos(v_comarca));
    end if;

    -- Every case row to be written, with the appended cases a send or a
    -- return carries and the case to be appended, locked once in ascending
    -- order (the shared order).
    perform 1 from tblProcesso p
     where p.intMunicipioComarcaId = v_comarca
       and (p.intProcessoId = any (v_ids)
            or (v_tipo.bolProtocolo in ('1', '2')
                and p.intProcessoId in (select a.intProcessoApensadoId from tblProcessoApenso a
                                         where a.intMunicipioComarcaId = v_comarca
                                           and a.intProcessoPrincipalId = any (v_ids)))
            or (v_tipoId = 135 and p.intProcessoId = intProcessoId_Apenso))
     order by p.intProcessoId
       for update;

    v_detalhes := jsonb_build_object(
        'bolIsentaCustas', coalesce(nullif(bolIsentaCustas, ''), 'N'),
        'strJustificativaIsencaoCustas', strJustificativaIsencaoCustas,
        'intMovimentoAnteriorId', intMovimentoAnteriorId, 'dtaMovimentoAnterior', dtaMovimentoAnterior,
        'intTipoConclusaoId', intTipoConclusaoId, 'intDocumentoGrupoId', intDocumentoGrupoId,
        'strAtoPublicado', strAtoPublicado, 'intSituacaoEventoId', intSituacaoEventoId, 'dtaEvento', dtaEvento,
        'strLocalEvento', strLocalEvento, 'intDestinatarioId', intDestinatarioId,
        'intTipoPeticaoId', intTipoPeticaoId, 'bolVistosEmCorreicao', coalesce(nullif(bolVistosEmCorreicao, ''), 'N'));

    -- Where the movement goes: a send from the session's sector to the
    -- chosen one; a return into the session's sector; other types stay.
    v_origem := case when v_tipo.bolProtocolo in ('1', '2') then v_sessao.intSetorId
                     else nullif(sp_MovimentarProcesso_Lote.intSetorOrigemId, -1) end;
    v_destino := case when v_tipo.bolProtocolo = '2' then v_sessao.intSetorId
                      else nullif(sp_MovimentarProcesso_Lote.intSetorDestinoId, -1) end;

    -- In the list's order, each case once.
    foreach v_caso in array (select array_agg(l.id order by l.ordem)
                               from (select btrim(x)::integer as id, min(n) as ordem
                                       from unnest(string_to_array(strListaProcesso, ',')) with ordinality as u(x, n)
                                      group by 1) l)
    loop
        begin
            v_recusa := null;
            select p.intProcessoId, p.intSetorId into v_caso_lido, v_setorCaso
              from tblProcesso p
             where p.intProcessoId = v_caso and p.intMunicipioComarcaId = v_comarca;
            if v_caso_lido is null then
                v_recusa := 'Processo não encontrado.';
            elsif fnStatusAtualProcesso(v_comarca, v_caso) not in (1, 2) then
                v_recusa := 'O processo não está ativo.';
            end if;

            if v_recusa is null then
                select m.intSetorOrigemId, m.intSetorDestinoId, t.bolProtocolo into v_ultimo
                  from tblMovimento m
                  join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId
                 where m.intProcessoId = v_caso and m.intMunicipioComarcaId = v_comarca
                   and t.bolProtocolo in ('1', '2') and m.bolCancelado = 'N'
                 order by m.dtaMovimento desc, m.intMovimentoId desc
                 limit 1;
                if v_ultimo.bolProtocolo = '1' then
                    if v_sessao.intSetorId not in (coalesce(v_ultimo.intSetorOrigemId, -1),
                                                   coalesce(v_ultimo.intSetorDestinoId, -1)) then
                        v_recusa := 'O processo foi remetido a outro setor.';
                    elsif v_tipo.bolProtocolo <> '2' then
                        v_recusa := 'O processo está em trânsito: só é permitido registrar o recebimento.';
                    end if;
                elsif v_tipo.bolProtocolo = '2' then
                    v_recusa := 'O processo não tem remessa pendente de recebimento.';
                elsif v_setorCaso is distinct from v_sessao.intSetorId
                      and not (v_sessao.intPerfilId = 1 and v_tipo.intPerfilId = 1
                               and coalesce(v_tipo.bolProtocolo, '0') not in ('1', '2')
                               and fnProcessoComMagistrado(v_comarca, v_caso)) then
                    v_recusa := 'O processo não está no setor do usuário.';
                end if;
            end if;

            if v_recusa is null and v_tipo.bolProtocolo = '1' then
                if v_destino is null or v_destino = v_sessao.intSetorId
                   or not exists (select from tblSetorRemessa sr
                                   where sr.intSetorOrigemId = v_sessao.intSetorId
                                     and sr.intSetorDestinoId = v_destino)
                   or not exists (select from tblMunicipioSetor ms
                                   where ms.intMunicipioId = v_comarca and ms.intSetorId = v_destino) then
                    v_recusa := 'Setor de destino inválido.';
                end if;
            end if;

            if v_recusa is null and v_tipo.bolProtocolo in ('1', '2') then
                select a.intProcessoPrincipalId into v_principal
                  from tblProcessoApenso a
                 where a.intMunicipioComarcaId = v_comarca and a.intProcessoApensadoId = v_caso
                   and fnStatusAtualProcesso(v_comarca, a.intProcessoPrincipalId) in (1, 2)
                 limit 1;
                if v_principal is not null then
                    v_recusa := 'O processo está apensado ao processo ' || v_principal
                                || '. Este tipo de movimentação só é permitida a partir do processo principal.';
                end if;
                v_principal := null;
            end if;

            if v_recusa is not null then
                processo := v_caso;
                erro := 4;
                retorno := v_recusa;
                return next;
                continue;
            end if;

            v_apensos := null;
            if v_tipo.bolProtocolo in ('1', '2') then
                select array_agg(a.intProcessoApensadoId order by a.intProcessoApensadoId) into v_apensos
                  from tblProcessoApenso a
                 where a.intMunicipioComarcaId = v_comarca and a.intProcessoPrincipalId = v_caso
                   and fnStatusAtualProcesso(v_comarca, a.intProcessoApensadoId) in (1, 2);
            end if;

            -- The reception the form announced: a magistrate's movement on a
            -- conclusion the office has not received yet receives it first.
            if v_tipo.intPerfilId = 1 then
                update tblMovimento m set strTipoMovimento = replace(m.strTipoMovimento, ' (pendente)', '')
                  from tblProtocoloProcessoConcluso c
                 where c.intProcessoId = v_caso and c.intMunicipioComarcaId = v_comarca and c.bolFinalizado = 'N'
                   and c.dtaConclusoRecebimento is null
                   and m.intMovimentoId = c.intConclusoMovimentoId and m.intMunicipioComarcaId = v_comarca;
                update tblProtocoloProcessoConcluso c set dtaConclusoRecebimento = clock_timestamp()
                 where c.intProcessoId = v_caso and c.intMunicipioComarcaId = v_comarca and c.bolFinalizado = 'N'
                   and c.dtaConclusoRecebimento is null;
            end if;

            v_movimento := fnGravarMovimento(
                v_comarca, v_caso, v_tipoId, sp_MovimentarProcesso_Lote.strMovimento, v_usuario, v_origem,
                v_destino, sp_MovimentarProcesso_Lote.intJuizId, sp_MovimentarProcesso_Lote.intEscrivaoId, null,
                v_detalhes, coalesce(nullif(bolDeclinioCompetencia, ''), 'N'));

            -- And a secretariat's movement on a conclusion the judge returned
            -- receives the return.
            if v_tipo.intPerfilId = 4 then
                update tblMovimento m set strTipoMovimento = replace(m.strTipoMovimento, ' (pendente)', '')
                  from tblProtocoloProcessoConcluso c
                 where c.intProcessoId = v_caso and c.intMunicipioComarcaId = v_comarca and c.bolFinalizado = 'N'
                   and c.dtaMagistrado is not null and c.dtaMagistradoRecebimento is null
                   and m.intMovimentoId = c.intMagistradoMovimentoId and m.intMunicipioComarcaId = v_comarca;
                update tblProtocoloProcessoConcluso c
                   set dtaMagistradoRecebimento = clock_timestamp(), bolFinalizado = 'S'
                 where c.intProcessoId = v_caso and c.intMunicipioComarcaId = v_comarca and c.bolFinalizado = 'N'
                   and c.dtaMagistrado is not null and c.dtaMagistradoRecebimento is null;
            end if;

            -- The parties the movement names, of this case only.
            if v_partes is not null then
                insert into tblMovimentoProcessoParte (intMovimentoId, intMunicipioComarcaId, intProcessoParteId)
                select v_movimento, v_comarca, pp.intProcessoParteId
                  from tblProcessoParte pp
                 where pp.intMunicipioComarcaId = v_comarca and pp.intProcessoId = v_caso
                   and pp.intProcessoParteId = any (v_partes)
                on conflict do nothing;
            end if;

            -- Appending and detaching.
            if v_tipoId = 135 and coalesce(intProcessoId_Apenso, -1) > 0 then
                if intProcessoId_Apenso = v_caso
                   or fnStatusAtualProcesso(v_comarca, intProcessoId_Apenso) not in (1, 2) then
                    raise exception 'O processo a ser apensado não está ativo.' using errcode = 'P0001';
                end if;
                if exists (select from tblProcessoApenso a
                            where a.intMunicipioComarcaId = v_comarca
                              and a.intProcessoApensadoId = intProcessoId_Apenso) then
                    raise exception 'O processo a ser apensado já está apensado a outro.' using errcode = 'P0001';
                end if;
                insert into tblProcessoApenso (intMunicipioComarcaId, intProcessoPrincipalId, intProcessoApensadoId,
                                               intVolumes)
                values (v_comarca, v_caso, intProcessoId_Apenso, nullif(intVolumes_Apenso, -1));
            elsif v_tipoId = 137 and coalesce(intProcessoId_Apenso, -1) > 0 then
                delete from tblProcessoApenso a
                 where a.intMunicipioComarcaId = v_comarca and a.intProcessoPrincipalId = v_caso
                   and a.intProcessoApensadoId = intProcessoId_Apenso;
                if not found then
                    raise exception 'O processo informado não está apensado a este.' using errcode = 'P0001';
                end if;
            end if;

            -- The writ or petition joined by the movement, when it is this case's.
            if v_tipoId = 581 and sp_MovimentarProcesso_Lote.intMandadoId is not null then
                update tblMandado md set intMovimentoJuntadaId = v_movimento
                 where md.intMandadoId = sp_MovimentarProcesso_Lote.intMandadoId
                   and md.intMunicipioComarcaId = v_comarca and md.intProcessoId = v_caso;
            end if;
            if v_tipoId = 85 and sp_MovimentarProcesso_Lote.intPeticaoId is not null then
                update tblPeticaoIntermediaria pi set intMovimentoJuntadaId = v_movimento
                 where pi.intPeticaoIntermediariaId = sp_MovimentarProcesso_Lote.intPeticaoId
                   and pi.intMunicipioComarcaId = v_comarca and pi.intProcessoId = v_caso;
            end if;

            if bolMudarLocalizacaoFisica = 'S' and btrim(coalesce(strLocalizacao, '')) <> '' then
                insert into tblProcessoLocalizacao (intProcessoId, intMunicipioComarcaId, bolTipo, intItemId,
                                                    strLocalizacao, strObservacao, intUsuarioId,
                                                    dtaProcessoLocalizacao)
                values (v_caso, v_comarca, 'P', 0, strLocalizacao, nullif(strObservacao, ''), v_usuario,
                        clock_timestamp());
            end if;

            if v_tipoId = 848 and sp_MovimentarProcesso_Lote.dtaTransitoJulgado is not null then
                update tblProcesso p set dtaTransitoJulgado = sp_MovimentarProcesso_Lote.dtaTransitoJulgado
                 where p.intProcessoId = v_caso and p.intMunicipioComarcaId = v_comarca;
            end if;

            -- A send or a return carries the case's active appended cases
            -- (read before the case's own movement, which may end the links).
            if v_tipo.bolProtocolo in ('1', '2') then
                foreach v_apenso in array coalesce(v_apensos, '{}'::integer[])
                loop
                    perform fnGravarMovimento(v_comarca, v_apenso, v_tipoId,
                                              sp_MovimentarProcesso_Lote.strMovimento, v_usuario, v_origem,
                                              v_destino, sp_MovimentarProcesso_Lote.intJuizId,
                                              sp_MovimentarProcesso_Lote.intEscrivaoId, null, v_detalhes, 'N');
                end loop;
            end if;

            processo := v_caso;
            erro := 0;
            retorno := 'Movimento gravado.';
            return next;
        exception
            when raise_exception then
                processo := v_caso;
                erro := 5;
                retorno := sqlerrm;
                return next;
            when others then
                raise log 'sp_MovimentarProcesso_Lote: % (SQLSTATE %)', sqlerrm, sqlstate;
                processo := v_caso;
                erro := 99;
                retorno := fnTextoFalha(sqlstate);
                return next;
        end;
    end loop;
end
$$;
