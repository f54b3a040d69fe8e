-- The movement form's batch call and the send and reception of a protocol
-- lock the case rows they write (the case, the appended cases a send or a
-- return carries, the case to be appended) in one statement. Written as
-- "this case or one in (appended cases)", the OR kept the planner from the
-- primary key: every call walked the whole district's cases (about 200 ms
-- on a district of a million cases, for a lock on one row). The same rows
-- are now named as one array, found through the key; nothing else changes.

CREATE OR REPLACE FUNCTION public.sp_movimentarprocesso_lote(strlistaprocesso text, intmunicipiocomarcaid integer, inttipomovimentocnjid integer, strmovimento text, bolisentacustas text, strjustificativaisencaocustas text, intjuizid integer, strlistaprocessoparte text, intmovimentoanteriorid integer, dtamovimentoanterior timestamp without time zone, intsetororigemid integer, intsetordestinoid integer, inttipoconclusaoid integer, intdocumentogrupoid integer, stratopublicado text, dtapublicacao timestamp without time zone, intsituacaoeventoid integer, dtaevento timestamp without time zone, strlocalevento text, intdestinatarioid integer, inttipopeticaoid integer, bolvistosemcorreicao text, intescrivaoid integer, bolmudarlocalizacaofisica text, strlocalizacao text, strobservacao text, boldecliniocompetencia text, intprocessoid_apenso integer, intvolumes_apenso integer, stradvogado text, dtatransitojulgado timestamp without time zone, intmandadoid integer, intpeticaoid integer, intusuarioid integer, bolmostraselect text)
 RETURNS TABLE(processo integer, erro integer, retorno text)
 LANGUAGE plpgsql
 SECURITY DEFINER
 SET search_path TO 'public', 'pg_temp'
AS $function$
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
       and p.intProcessoId = any (v_ids
             || case when v_tipo.bolProtocolo in ('1', '2') then
                    array(select a.intProcessoApensadoId from tblProcessoApenso a
                           where a.intMunicipioComarcaId = v_comarca
                             and a.intProcessoPrincipalId = any (v_ids))
                else '{}'::integer[] end
             || case when v_tipoId = 135 then array[intProcessoId_Apenso] else '{}'::integer[] end)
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
$function$;

CREATE OR REPLACE FUNCTION public.sp_enviarreceberprocesso(intmunicipiocomarcaid integer, intprocessoid integer, inttipomovimentocnjid integer, strtipomovimento text, strmovimento text, dtamovimento timestamp without time zone, intsetororigemid integer, intsetordestinoid integer, dtacadastro timestamp without time zone, bolisentacustas text, strjustificativaisencaocustas text, intjuizid integer, bolcancelado text, bolprotocolo integer, intusuarioid integer, dtaenvio timestamp without time zone, intprotocoloid integer, intmovimentoid integer, bolmostraselect text)
 RETURNS TABLE(erro integer, msg text)
 LANGUAGE plpgsql
 SECURITY DEFINER
 SET search_path TO 'public', 'pg_temp'
AS $function$
declare
    v_comarca constant integer := sp_EnviarReceberProcesso.intMunicipioComarcaId;
    v_caso constant integer := sp_EnviarReceberProcesso.intProcessoId;
    v_tipoId constant integer := sp_EnviarReceberProcesso.intTipoMovimentoCNJId;
    v_kind constant integer := sp_EnviarReceberProcesso.bolProtocolo;
    v_usuario constant integer := sp_EnviarReceberProcesso.intUsuarioId;
    v_sessao record;
    v_recusa text;
    v_origem integer;
    v_destino integer;
    v_apensos integer[];
    v_apenso integer;
    v_detalhes jsonb;
begin
    select s.intPerfilId, s.intSetorId into v_sessao from fnPerfilSessaoMovimento(v_comarca, v_usuario) s;
    if v_sessao.intPerfilId is null then
        return query select 2, 'Usuário ou setor da sessão não reconhecido.'::text;
        return;
    end if;
    if v_kind is null or v_kind not in (1, 2)
       or not exists (select from tblTipoMovimentoCNJ t
                        join tblTipoMovimentoCNJPerfil tp on tp.intTipoMovimentoCNJId = t.intTipoMovimentoCNJId
                       where t.intTipoMovimentoCNJId = v_tipoId and tp.intPerfilId = v_sessao.intPerfilId
                         and t.bolProtocolo = v_kind::text) then
        return query select 3, 'Tipo de movimento não permitido para o seu perfil.'::text;
        return;
    end if;

    begin
        -- The case and its appended cases, in ascending id, before any write
        -- (the lock order every writer of movements follows). Read after the
        -- lock, the rules see what another workstation has just committed.
        perform 1 from tblProcesso p
         where p.intMunicipioComarcaId = v_comarca
           and p.intProcessoId = any (v_caso
                 || array(select a.intProcessoApensadoId from tblProcessoApenso a
                           where a.intMunicipioComarcaId = v_comarca
                             and a.intProcessoPrincipalId = v_caso))
         order by p.intProcessoId
           for update;

        v_recusa := fnRecusaEnvioReceber(v_comarca, v_caso, v_sessao.intSetorId, v_kind);
        if v_recusa is null and v_kind = 1 then
            v_origem := v_sessao.intSetorId;
            v_destino := sp_EnviarReceberProcesso.IntSetorDestinoId;
            if v_destino is null
               or not exists (select from tblSetorRemessa sr
                               where sr.intSetorOrigemId = v_origem and sr.intSetorDestinoId = v_destino)
               or not exists (select from tblMunicipioSetor ms
                               where ms.intMunicipioId = v_comarca and ms.intSetorId = v_destino) then
                v_recusa := 'Setor de destino inválido.';
            end if;
        elsif v_recusa is null then
            select m.intSetorOrigemId into v_origem
              from tblProcessoReferencia r
              join tblMovimento m on m.intMovimentoId = r.intMovimentoRemessaId
                                 and m.intMunicipioComarcaId = r.intMunicipioComarcaId
             where r.intProcessoId = v_caso and r.intMunicipioComarcaId = v_comarca;
            v_destino := v_sessao.intSetorId;
        end if;
        if v_recusa is not null then
            return query select 4, v_recusa;
            return;
        end if;

        select array_agg(a.intProcessoApensadoId order by a.intProcessoApensadoId) into v_apensos
          from tblProcessoApenso a
         where a.intMunicipioComarcaId = v_comarca and a.intProcessoPrincipalId = v_caso
           and fnStatusAtualProcesso(v_comarca, a.intProcessoApensadoId) in (1, 2);

        v_detalhes := jsonb_build_object(
            'bolIsentaCustas', coalesce(nullif(bolIsentaCustas, ''), 'N'),
            'strJustificativaIsencaoCustas', nullif(btrim(coalesce(strJustificativaIsencaoCustas, '')), ''));

        -- The case and its chain; a case that never had pointers gets its row,
        -- so the movement becomes its dispatch or reception.
        foreach v_apenso in array array[v_caso] || coalesce(v_apensos, '{}'::integer[])
        loop
            insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId)
            values (v_apenso, v_comarca)
            on conflict do nothing;
            perform fnGravarMovimento(v_comarca, v_apenso, v_tipoId, sp_EnviarReceberProcesso.strMovimento,
                                      v_usuario, v_origem, v_destino, null, null, null, v_detalhes, 'N');
        end loop;

        if v_kind = 1 then
            insert into tblProtocoloProcesso (intProcessoId, intMunicipioComarcaId, intSetorOrigemId,
                                              intSetorDestinoId, intUsuarioId, dtaEnvio)
            values (v_caso, v_comarca, v_origem, v_destino, v_usuario,
                    coalesce(sp_EnviarReceberProcesso.dtaEnvio, clock_timestamp()::timestamp(3)));
        end if;

        delete from tblProtocolo t
         where t.intMunicipioComarcaId = v_comarca and t.IntSetorId = v_sessao.intSetorId
           and t.IntUsuarioId = v_usuario and t.bolProtocolo = v_kind and t.intTipoItem = 1
           and t.IntProcessoId = v_caso;
    exception
        when raise_exception then
            return query select 5, sqlerrm;
            return;
        when others then
            raise log 'sp_EnviarReceberProcesso: % (SQLSTATE %)', sqlerrm, sqlstate;
            return query select 99, fnTextoFalha(sqlstate);
            return;
    end;
    return query select 0, case when v_kind = 1 then 'Processo enviado.' else 'Processo recebido.' end;
end
$function$;
