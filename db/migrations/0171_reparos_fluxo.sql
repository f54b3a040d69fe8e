-- Mends of the case flow: appended cases that form no ring, the Internet slip
-- of a deleted or re-pointed intermediate petition set free, the articles of
-- a party's link matched with the link's district, the name of status 7, the
-- witness and juror links checked against the session's sector and secrecy,
-- and petition numbers from a counter that never goes back.

-- ---------------------------------------------------------------- appended cases

-- The key of the lock that makes the appends of a district one at a time.
create or replace function fnChaveTravaApensos(p_intMunicipioComarcaId integer)
    returns bigint
    language sql immutable
    as $$ select hashtextextended('tblprocessoapenso:' || p_intMunicipioComarcaId::text, 0) $$;

-- Every link of appended cases is checked here, whoever writes it, under the
-- district's appending lock and the locks of both cases' rows (taken in
-- ascending order, as every writer of cases takes them): a case is appended
-- to one principal at most, never to itself, and never to a case that is
-- already appended under it, directly or through others (a ring would leave
-- every case of it unable to move, each waiting for its principal).
create or replace function fnVerificarApensamento()
    returns trigger
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
begin
    perform pg_advisory_xact_lock(fnChaveTravaApensos(new.intMunicipioComarcaId));
    perform 1 from tblProcesso p
     where p.intMunicipioComarcaId = new.intMunicipioComarcaId
       and p.intProcessoId in (new.intProcessoPrincipalId, new.intProcessoApensadoId)
     order by p.intProcessoId
       for update;
    if new.intProcessoPrincipalId = new.intProcessoApensadoId then
        raise exception 'Um processo não pode ser apensado a si mesmo.' using errcode = 'P0001';
    end if;
    if exists (select from tblProcessoApenso a
                where a.intMunicipioComarcaId = new.intMunicipioComarcaId
                  and a.intProcessoApensadoId = new.intProcessoApensadoId
                  and a.intProcessoApensoId is distinct from new.intProcessoApensoId) then
        raise exception 'O processo a ser apensado já está apensado a outro.' using errcode = 'P0001';
    end if;
    if exists (with recursive abaixo (intProcessoId) as (
                   select new.intProcessoApensadoId
                   union
                   select a.intProcessoApensadoId
                     from tblProcessoApenso a
                     join abaixo b on b.intProcessoId = a.intProcessoPrincipalId
                    where a.intMunicipioComarcaId = new.intMunicipioComarcaId
                      and a.intProcessoApensoId is distinct from new.intProcessoApensoId)
               select from abaixo b where b.intProcessoId = new.intProcessoPrincipalId) then
        raise exception 'Este processo já está apensado, direta ou indiretamente, ao processo a ser apensado.'
            using errcode = 'P0001';
    end if;
    return new;
end
$$;

drop trigger if exists trgVerificarApensamento on tblProcessoApenso;
create trigger trgVerificarApensamento
    before insert or update of intMunicipioComarcaId, intProcessoPrincipalId, intProcessoApensadoId
    on tblProcessoApenso
    for each row execute function fnVerificarApensamento();

revoke execute on function fnChaveTravaApensos(integer), fnVerificarApensamento() from public;

-- Records one movement of one type for every case of the list, each case in
-- a subtransaction of its own: a case refused or failing leaves nothing and
-- the others go on. One row per case: processo, erro (0 recorded) and
-- retorno (why not). Each case is checked again here, whatever the form
-- checked: active; lying in the session's sector, or in transit to or from
-- it and then only a return; the type in the profile's catalogue; not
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
                elsif v_setorCaso is distinct from v_sessao.intSetorId then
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

-- ---------------------------------------------------------------- intermediate petitions

-- Sets free the Internet slip a petition registered, once the petition no
-- longer holds it: the row goes (under the lock of its number), so that the
-- number can be typed again with a petition. A slip of the costs office, or
-- one that a case, costs or another petition still hold, stays.
create or replace function fnLiberarBoletoInternetPeticao(p_intMunicipioComarcaId integer, p_intBoletoId integer)
    returns void
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_numero bigint;
begin
    select b.intNumeroBoleto into v_numero
      from tblBoleto b
     where b.intBoletoId = p_intBoletoId and b.intMunicipioComarcaId = p_intMunicipioComarcaId
       and b.bolInternet = 'S';
    if v_numero is null then
        return;
    end if;
    perform fnTravarNumeroBoleto(p_intMunicipioComarcaId, v_numero);
    delete from tblBoleto b
     where b.intBoletoId = p_intBoletoId and b.intMunicipioComarcaId = p_intMunicipioComarcaId
       and b.bolInternet = 'S'
       and not exists (select from tblPeticaoIntermediaria pi where pi.intBoletoId = b.intBoletoId)
       and not exists (select from tblProcesso p where p.intBoletoId = b.intBoletoId)
       and not exists (select from tblCustas c where c.intBoletoId = b.intBoletoId);
end
$$;

revoke execute on function fnLiberarBoletoInternetPeticao(integer, integer) from public;

-- The last petition number given in each district. A number once given is
-- never given again, not even when its petition is deleted: receipts
-- printed with it are in people's hands. Written only by the saving
-- procedure.
create table if not exists tblPeticaoIntermediariaNumeracao (
    intMunicipioComarcaId integer primary key,
    intUltimoNumero integer not null default 0 check (intUltimoNumero >= 0)
);
insert into tblPeticaoIntermediariaNumeracao (intMunicipioComarcaId, intUltimoNumero)
select pi.intMunicipioComarcaId, max(pi.intPeticaoIntermediariaId)
  from tblPeticaoIntermediaria pi
 group by pi.intMunicipioComarcaId
on conflict (intMunicipioComarcaId)
    do update set intUltimoNumero = greatest(tblPeticaoIntermediariaNumeracao.intUltimoNumero,
                                             excluded.intUltimoNumero);

-- Saves a new intermediate petition (p_intPeticaoIntermediariaId null) or the
-- alteration of one, all or nothing; answers the petition's id, erro (0 when
-- saved) and MSG. Everything is judged again here, whatever the screen
-- judged: the caller and the session's profile; the case, of the district,
-- visible, and for a new petition not written off, extinct or cancelled; a
-- new petition only in office hours by the server's clock (the reception is
-- the server's time of the save, p_dtaPeticaIntermediaria is not trusted);
-- a duty reception outside office hours and not in the future; the filer a
-- party of the case or a name; the type; the deposit of type 27; the slip of
-- the district, attached to no other petition nor to another case's costs,
-- under the lock of its number; an Internet slip new in the district. An
-- alteration needs the right of the profile unless the session is the
-- administration's; the Internet slip an alteration lets go is set free. A
-- new petition takes the district's next number from its counter, records
-- its reception movement (type p_intTipoMovimentoCNJId) and, when the
-- receiving sector is not the case's, its pending sending protocol.
-- p_bolEmLote is not used.
create or replace function SP_CadastrarPeticaoIntermediaria(
    p_intMunicipioComarcaId integer, p_intProcessoId integer, p_intTipoPeticaoId integer, p_intBoletoId integer,
    p_intProcessoParteId integer, p_strParteNaoVinculada text, p_strObservacao text,
    p_intQuantidadeDocumentos integer, p_bolPlantao text, p_dtaPlantao timestamp, p_bolCartorio text,
    p_intTipoMovimentoCNJId integer, p_strMovimento text, p_bolSemBoleto text, p_bolEmLote text,
    p_dtaPagamento timestamp, p_bolInternet text, p_intNumeroBoleto bigint, p_monValorBoleto numeric,
    p_intUsuarioId integer, p_dtaPeticaIntermediaria timestamp, p_intPeticaoIntermediariaId integer,
    p_monValorDJO numeric, p_dtaDJO timestamp, p_bolSemCustas text)
    returns table (intPeticaoIntermediariaid integer, erro integer, MSG text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := p_intMunicipioComarcaId;
    v_agora timestamp := getdate();
    v_sessao record;
    v_processo record;
    v_tipo record;
    v_atual record;
    v_status integer;
    v_novo boolean := p_intPeticaoIntermediariaId is null;
    v_id integer;
    v_plantao char(1) := fnFlagDistribuicao(p_bolPlantao);
    v_internet char(1) := fnFlagDistribuicao(p_bolInternet);
    v_parteProcesso integer := nullif(p_intProcessoParteId, 0);
    v_parteId integer;
    v_nome text := nullif(btrim(coalesce(p_strParteNaoVinculada, '')), '');
    v_boletoId integer := nullif(p_intBoletoId, 0);
    v_numero bigint;
    v_boletoAtual integer;
    v_movimentoId integer;
    v_mensagem text;
    v_dica text;
begin
    perform fnVerificarUsuarioDistribuicao(p_intUsuarioId, v_comarca);
    select s.* into v_sessao from fnPerfilSessaoPeticao(v_comarca, p_intUsuarioId) s;
    if v_sessao.intPerfilId is null then
        perform fnRecusarDistribuicao(-2, 'Usuário ou setor da sessão não reconhecido.');
    end if;

    -- The case row first: the lock order every writer of movements shares.
    select p.intProcessoId, p.intSetorId, p.bolSegredoJustica, upper(coalesce(f.strProcessoFase, '')) as strFase
      into v_processo
      from tblProcesso p
      left join tblProcessoFase f on f.intProcessoFaseId = p.intProcessoFaseId
     where p.intProcessoId = p_intProcessoId and p.intMunicipioComarcaId = v_comarca
       for update of p;
    if not found or (v_processo.bolSegredoJustica = 'S'
                     and not fnPodeVerSegredoProcesso(fnEscopoSegredoSessao(), p_intProcessoId, v_comarca)) then
        perform fnRecusarDistribuicao(1, 'Processo não encontrado nesta comarca.');
    end if;

    if v_novo then
        v_status := fnStatusAtualProcesso(v_comarca, p_intProcessoId);
        if v_status = 7 then
            perform fnRecusarDistribuicao(2, 'Processo baixado. Por definição, um processo baixado não pode '
                                             'receber petição intermediária.');
        end if;
        if v_processo.strFase in ('EXTINTO', 'CANCELADO') then
            perform fnRecusarDistribuicao(2, 'Não pode cadastrar petições intermediarias em processos '
                                             'CANCELADOS ou EXTINTOS!');
        end if;
        if not fnHorarioExpediente(v_comarca, v_agora) then
            perform fnRecusarDistribuicao(3, 'A data do recebimento da Petição Intermediária foi '
                                             || to_char(v_agora, 'DD/MM/YYYY HH24:MI:SS') || '. ' || chr(10)
                                             || 'Esta data não é valida.');
        end if;
    else
        select pi.*, tp.bolDistribuidor, tp.bolSecretario
          into v_atual
          from tblPeticaoIntermediaria pi
          left join tblTipoPeticao tp on tp.intTipoPeticaoId = pi.intTipoPeticaoId
         where pi.intPeticaoIntermediariaId = p_intPeticaoIntermediariaId and pi.intMunicipioComarcaId = v_comarca
           and pi.intProcessoId = p_intProcessoId
           for update of pi;
        if not found then
            perform fnRecusarDistribuicao(4, 'Petição intermediária não encontrada neste processo.');
        end if;
        if not v_sessao.bolAdministracao
           and not fnPodeAlterarPeticao(v_sessao.intPerfilId, v_atual.bolDistribuidor, v_atual.bolSecretario) then
            perform fnRecusarDistribuicao(5, 'Você não tem permissão para alterar essa petição intermediária');
        end if;
        v_boletoAtual := v_atual.intBoletoId;
    end if;

    -- The petition's own data.
    select t.* into v_tipo from tblTipoPeticao t where t.intTipoPeticaoId = p_intTipoPeticaoId;
    if not found or (v_novo and v_tipo.bolCancelado = 'S') then
        perform fnRecusarDistribuicao(6, 'Tipo de petição não cadastrado.');
    end if;
    if v_nome is null then
        select pp.intParteId into v_parteId
          from tblProcessoParte pp
         where pp.intProcessoParteId = v_parteProcesso and pp.intMunicipioComarcaId = v_comarca
           and pp.intProcessoId = p_intProcessoId and pp.bolParteExcluida = 'N';
        if v_parteId is null then
            perform fnRecusarDistribuicao(7, 'Informe a parte do processo ou o nome do peticionário.');
        end if;
    else
        v_parteProcesso := null;
    end if;
    if coalesce(p_intQuantidadeDocumentos, 0) < 0 then
        perform fnRecusarDistribuicao(8, 'A quantidade de documentos é inválida.');
    end if;
    if p_intTipoPeticaoId = 27 and (p_monValorDJO is null or p_monValorDJO < 0 or p_dtaDJO is null) then
        perform fnRecusarDistribuicao(9, 'Informe o valor e a data do depósito judicial.');
    end if;
    if v_plantao = 'S' and (not fnDataPlantaoValida(v_comarca, p_dtaPlantao)
                            or fnHorarioExpediente(v_comarca, p_dtaPlantao)) then
        perform fnRecusarDistribuicao(10, 'Data e Hora de Plantão Inválidas!');
    end if;

    -- The slip: none for a type without costs; otherwise the Internet slip
    -- registered now, or the district's slip the screen found.
    if v_tipo.bolGeraCustas <> 'S' then
        v_boletoId := null;
    elsif v_internet = 'S' and p_intNumeroBoleto is not null then
        v_numero := p_intNumeroBoleto;
        perform fnTravarNumeroBoleto(v_comarca, v_numero);
        select b.intBoletoId into v_boletoId
          from tblBoleto b
         where b.intMunicipioComarcaId = v_comarca and b.intNumeroBoleto = v_numero
         order by b.intBoletoId
         limit 1;
        if v_boletoId is not null and (v_novo or v_boletoId is distinct from v_boletoAtual) then
            perform fnRecusarDistribuicao(-8, 'O número de boleto já está cadastrado para outro processo.');
        end if;
        if v_boletoId is null then
            insert into tblBoleto as b (intNumeroBoleto, dtaBoleto, dtaPagamento, monValorBoleto,
                                        bolCustasOuReceita, intBoletoStatusId, intPrazoValidade,
                                        intMunicipioComarcaId, bolInternet)
            values (v_numero, v_agora, p_dtaPagamento, p_monValorBoleto, 'C', 2, 30, v_comarca, 'S')
            returning b.intBoletoId into v_boletoId;
        end if;
    elsif v_boletoId is not null then
        select b.intNumeroBoleto into v_numero
          from tblBoleto b
         where b.intBoletoId = v_boletoId and b.intMunicipioComarcaId = v_comarca;
        if v_numero is null then
            perform fnRecusarDistribuicao(-4, 'O boleto não foi encontrado em tblBoleto');
        end if;
        perform fnTravarNumeroBoleto(v_comarca, v_numero);
        perform 1 from tblBoleto b where b.intBoletoId = v_boletoId for update;
        if exists (select from tblPeticaoIntermediaria pi
                    where pi.intMunicipioComarcaId = v_comarca and pi.intBoletoId = v_boletoId
                      and pi.intPeticaoIntermediariaId is distinct from p_intPeticaoIntermediariaId) then
            perform fnRecusarDistribuicao(-7, 'O boleto já está vinculado a outra petição intermediária.');
        end if;
        if exists (select from tblProcesso p
                    where p.intMunicipioComarcaId = v_comarca and p.intBoletoId = v_boletoId)
           or exists (select from tblCustas c
                       where c.intMunicipioComarcaId = v_comarca and c.intBoletoId = v_boletoId
                         and c.intProcessoId is not null
                         and (c.intProcessoId <> p_intProcessoId or coalesce(c.intFaseCustasId, 1) = 1)) then
            perform fnRecusarDistribuicao(-7, 'Já existe um processo para este boleto.');
        end if;
        if p_dtaPagamento is not null then
            update tblBoleto b set dtaPagamento = p_dtaPagamento
             where b.intBoletoId = v_boletoId and b.dtaPagamento is null;
        end if;
    end if;

    if v_novo then
        -- The district's next number from its counter row, taken after the
        -- case row and locked to the commit; never below a number in use
        -- (petitions written without the counter).
        insert into tblPeticaoIntermediariaNumeracao (intMunicipioComarcaId) values (v_comarca)
        on conflict do nothing;
        update tblPeticaoIntermediariaNumeracao n
           set intUltimoNumero = greatest(n.intUltimoNumero,
                                          (select coalesce(max(pi.intPeticaoIntermediariaId), 0)
                                             from tblPeticaoIntermediaria pi
                                            where pi.intMunicipioComarcaId = v_comarca)) + 1
         where n.intMunicipioComarcaId = v_comarca
        returning n.intUltimoNumero into v_id;

        v_movimentoId := fnGravarMovimento(
            v_comarca, p_intProcessoId, p_intTipoMovimentoCNJId, p_strMovimento, p_intUsuarioId,
            p_dtaMovimento := v_agora,
            p_detalhes := jsonb_build_object('intTipoPeticaoId', p_intTipoPeticaoId,
                                             'intProcessoParteId', v_parteProcesso));

        insert into tblPeticaoIntermediaria (
            intPeticaoIntermediariaId, intMunicipioComarcaId, intProcessoId, intTipoPeticaoId,
            dtaPeticaIntermediaria, strObservacao, monValorDJO, dtaDJO, intQuantidadeDocumentos, intBoletoId,
            bolSemCustas, intParteId, strParteNaoVinculada, bolPlantao, dtaPlantao, intProcessoParteId,
            bolCartorio, intMovimentoId, intUsuarioId)
        values (
            v_id, v_comarca, p_intProcessoId, p_intTipoPeticaoId, v_agora, p_strObservacao,
            case when p_intTipoPeticaoId = 27 then p_monValorDJO end,
            case when p_intTipoPeticaoId = 27 then p_dtaDJO end, p_intQuantidadeDocumentos, v_boletoId,
            fnFlagDistribuicao(p_bolSemCustas), v_parteId, v_nome, v_plantao,
            case when v_plantao = 'S' then p_dtaPlantao end, v_parteProcesso, fnFlagDistribuicao(p_bolCartorio),
            v_movimentoId, p_intUsuarioId);

        if v_sessao.intSetorId is not null and v_processo.intSetorId is not null
           and v_sessao.intSetorId <> v_processo.intSetorId then
            insert into tblProtocoloPeticaoIntermediaria (intPeticaoIntermediariaId, intMunicipioComarcaId,
                                                          intSetorOrigemId, intSetorDestinoId)
            values (v_id, v_comarca, v_sessao.intSetorId, v_processo.intSetorId);
        end if;
    else
        v_id := p_intPeticaoIntermediariaId;
        update tblPeticaoIntermediaria pi
           set intTipoPeticaoId = p_intTipoPeticaoId,
               strObservacao = p_strObservacao,
               monValorDJO = case when p_intTipoPeticaoId = 27 then p_monValorDJO end,
               dtaDJO = case when p_intTipoPeticaoId = 27 then p_dtaDJO end,
               intQuantidadeDocumentos = p_intQuantidadeDocumentos,
               intBoletoId = v_boletoId,
               bolSemCustas = fnFlagDistribuicao(p_bolSemCustas),
               intParteId = v_parteId,
               strParteNaoVinculada = v_nome,
               intProcessoParteId = v_parteProcesso,
               bolPlantao = v_plantao,
               dtaPlantao = case when v_plantao = 'S' then p_dtaPlantao end
         where pi.intPeticaoIntermediariaId = v_id and pi.intMunicipioComarcaId = v_comarca;
        -- The reception movement tells what the petition now is.
        update tblMovimento m
           set strMovimento = p_strMovimento,
               intTipoPeticaoId = p_intTipoPeticaoId,
               intProcessoParteId = v_parteProcesso
         where m.intMovimentoId = (select pi.intMovimentoId from tblPeticaoIntermediaria pi
                                    where pi.intPeticaoIntermediariaId = v_id
                                      and pi.intMunicipioComarcaId = v_comarca)
           and m.intMunicipioComarcaId = v_comarca;
        -- The Internet slip the petition no longer holds is set free.
        if v_boletoAtual is distinct from v_boletoId then
            perform fnLiberarBoletoInternetPeticao(v_comarca, v_boletoAtual);
        end if;
    end if;

    return query select v_id, 0, ''::text;
exception
    when sqlstate 'LD000' then
        get stacked diagnostics v_mensagem = message_text, v_dica = pg_exception_hint;
        return query select null::integer, v_dica::integer, v_mensagem;
    when others then
        raise log 'SP_CadastrarPeticaoIntermediaria: % (SQLSTATE %)', sqlerrm, sqlstate;
        return query select null::integer, 99, ('Erro ao gravar a petição intermediária: '
                                                || fnTextoFalha(sqlstate))::text;
end
$$;

-- Deletes a petition of the case, all or nothing, with its old number and
-- its sending protocol, and sets its Internet slip free; its reception
-- movement stays in the case's history. Profiles 10 and 11 delete any
-- petition, the others those of the types their profile receives.
create or replace function SP_ExcluirPeticaoIntermediaria(
    p_intMunicipioComarcaId integer, p_intProcessoId integer, p_intPeticaoIntermediariaid integer,
    p_intUsuarioId integer)
    returns table (erro integer, MSG text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := p_intMunicipioComarcaId;
    v_sessao record;
    v_atual record;
    v_mensagem text;
    v_dica text;
begin
    perform fnVerificarUsuarioDistribuicao(p_intUsuarioId, v_comarca);
    select s.* into v_sessao from fnPerfilSessaoPeticao(v_comarca, p_intUsuarioId) s;
    if v_sessao.intPerfilId is null then
        perform fnRecusarDistribuicao(-2, 'Usuário ou setor da sessão não reconhecido.');
    end if;
    perform 1 from tblProcesso p
     where p.intProcessoId = p_intProcessoId and p.intMunicipioComarcaId = v_comarca
       for update;
    select pi.intPeticaoIntermediariaId, pi.intBoletoId, tp.bolDistribuidor, tp.bolSecretario
      into v_atual
      from tblPeticaoIntermediaria pi
      left join tblTipoPeticao tp on tp.intTipoPeticaoId = pi.intTipoPeticaoId
     where pi.intPeticaoIntermediariaId = p_intPeticaoIntermediariaid and pi.intMunicipioComarcaId = v_comarca
       and pi.intProcessoId = p_intProcessoId
       for update of pi;
    if not found then
        perform fnRecusarDistribuicao(4, 'Petição intermediária não encontrada neste processo.');
    end if;
    if v_sessao.intPerfilId not in (10, 11)
       and not fnPodeAlterarPeticao(v_sessao.intPerfilId, v_atual.bolDistribuidor, v_atual.bolSecretario) then
        perform fnRecusarDistribuicao(5, 'Petição não pode ser apagada por não ter sido criada neste setor ');
    end if;
    delete from tblProtocolo pr
     where pr.intMunicipioComarcaId = v_comarca and pr.intTipoItem = 2
       and pr.IntProcessoId = p_intPeticaoIntermediariaid;
    delete from tblPeticaoIntermediaria pi
     where pi.intPeticaoIntermediariaId = p_intPeticaoIntermediariaid and pi.intMunicipioComarcaId = v_comarca;
    perform fnLiberarBoletoInternetPeticao(v_comarca, v_atual.intBoletoId);
    return query select 0, ''::text;
exception
    when sqlstate 'LD000' then
        get stacked diagnostics v_mensagem = message_text, v_dica = pg_exception_hint;
        return query select v_dica::integer, v_mensagem;
    when others then
        raise log 'SP_ExcluirPeticaoIntermediaria: % (SQLSTATE %)', sqlerrm, sqlstate;
        return query select 99, ('Erro ao excluir a petição intermediária: ' || fnTextoFalha(sqlstate))::text;
end
$$;

-- ---------------------------------------------------------------- status 7

-- A written-off case reads "Baixado" in every database. The list of codes
-- keeps a name a court gave a code, so the name an earlier migration gave
-- this one stayed where no demonstration data renamed it: that name is
-- replaced, a court's own is kept.
update tblProcessoStatus set strProcessoStatus = 'Baixado'
 where intProcessoStatusId = 7 and strProcessoStatus = 'Baixado Definitivamente';

-- ---------------------------------------------------------------- witnesses and jurors

-- Why the session may not link a witness or a juror to the case, null when
-- it may. The procedures run with their owner's rights, so they ask what the
-- screens ask: the case is there for the session (a secret case only for a
-- session that may see its secrets; for any other it is not found) and lies
-- in the session's sector, the sector the workstation claimed when it is one
-- of the connected user's own profile rows in the district; with
-- p_bolSetor205 a session of sector 205 may link to a case of any sector.
-- The case row is read under a share lock, so the case cannot leave the
-- sector before the link is written. The cluster's administrators
-- (maintenance, the test fixture) are not asked.
create or replace function fnRecusaVinculoPessoaProcesso(p_intProcessoId integer, p_intMunicipioComarcaId integer,
                                                         p_bolSetor205 boolean)
    returns text
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_processo record;
    v_escopo tpEscopoSegredo;
    v_setor integer;
begin
    if exists (select from pg_roles r where r.rolname = session_user and r.rolsuper) then
        return null;
    end if;
    select p.intSetorId, p.bolSegredoJustica into v_processo
      from tblProcesso p
     where p.intProcessoId = p_intProcessoId and p.intMunicipioComarcaId = p_intMunicipioComarcaId
       for share;
    if not found then
        return 'Processo não encontrado nesta comarca.';
    end if;
    v_escopo := fnEscopoSegredoSessao();
    if v_processo.bolSegredoJustica = 'S'
       and not fnPodeVerSegredoProcesso(v_escopo, p_intProcessoId, p_intMunicipioComarcaId) then
        return 'Processo não encontrado nesta comarca.';
    end if;
    if coalesce(p_intMunicipioComarcaId = any (v_escopo.intComarcas), false) then
        v_setor := v_escopo.intSetorId;
    end if;
    if v_setor is null then
        return 'Usuário ou setor da sessão não reconhecido.';
    end if;
    if v_processo.intSetorId is distinct from v_setor and not (p_bolSetor205 and v_setor = 205) then
        return 'O processo não está no setor do usuário.';
    end if;
    return null;
end
$$;

revoke execute on function fnRecusaVinculoPessoaProcesso(integer, integer, boolean) from public;

-- Links a witness to a case with the party that listed it. erro 0: linked
-- (or its listing changed, when it was linked already); otherwise MSG says
-- why nothing was written. The case must be the session's to see and lie in
-- its sector, or the session work in sector 205.
create or replace function sp_VincularTestemunha(p_intProcessoId integer, p_intTestemunhaId integer,
                                      p_intTipoArrolamentoId integer,
                                      p_intMunicipioComarcaId integer)
returns table (erro integer, MSG text, intProcessoTestemunhaId integer,
               intNumeroSequenciaTestemunha integer)
language plpgsql
security definer
set search_path = public, pg_temp
as $$
declare
    v_id integer;
    v_numero integer;
    v_recusa text;
begin
    if p_intTipoArrolamentoId is null
       or not exists (select 1 from tblTipoArrolamento a
                       where a.intTipoArrolamentoId = p_intTipoArrolamentoId) then
        return query select 1, 'Campo Arrolamento tem de ser preenchido!'::text, null::integer,
                            null::integer;
        return;
    end if;
    if p_intTestemunhaId is null
       or not exists (select 1 from tblTestemunha t where t.intTestemunhaId = p_intTestemunhaId) then
        return query select 1, 'Testemunha não encontrada no cadastro.'::text, null::integer,
                            null::integer;
        return;
    end if;
    v_recusa := fnRecusaVinculoPessoaProcesso(p_intProcessoId, p_intMunicipioComarcaId, true);
    if v_recusa is not null then
        return query select 1, v_recusa, null::integer, null::integer;
        return;
    end if;
    if not fnTravarVinculosProcesso(p_intProcessoId, p_intMunicipioComarcaId, 'T') then
        return query select 1, 'Processo não encontrado nesta comarca.'::text, null::integer,
                            null::integer;
        return;
    end if;

    select pt.intProcessoTestemunhaId, pt.intNumeroSequenciaTestemunha into v_id, v_numero
      from tblProcessoTestemunha pt
     where pt.intProcessoId = p_intProcessoId
       and pt.intMunicipioComarcaId = p_intMunicipioComarcaId
       and pt.intTestemunhaId = p_intTestemunhaId;
    if found then
        update tblProcessoTestemunha pt set intTipoArrolamentoId = p_intTipoArrolamentoId
         where pt.intProcessoTestemunhaId = v_id;
        return query select 0, 'Arrolamento da testemunha alterado.'::text, v_id, v_numero;
        return;
    end if;

    v_numero := fnProximoNumeroVinculo(
        p_intProcessoId, p_intMunicipioComarcaId, 'T',
        (select max(pt.intNumeroSequenciaTestemunha) from tblProcessoTestemunha pt
          where pt.intProcessoId = p_intProcessoId
            and pt.intMunicipioComarcaId = p_intMunicipioComarcaId));
    insert into tblProcessoTestemunha (intProcessoId, intTestemunhaId, intNumeroSequenciaTestemunha,
                                       intTipoArrolamentoId, intMunicipioComarcaId)
    values (p_intProcessoId, p_intTestemunhaId, v_numero, p_intTipoArrolamentoId,
            p_intMunicipioComarcaId)
    returning tblProcessoTestemunha.intProcessoTestemunhaId into v_id;
    return query select 0, 'Testemunha vinculada.'::text, v_id, v_numero;
end
$$;

-- Links a juror to a case with its secrecy flag ('S' or 'N'); a juror
-- already linked keeps its link and only the flag changes. The case must be
-- the session's to see and lie in its sector (sector 205 included).
create or replace function sp_VincularJurado(p_intProcessoId integer, p_intJuradoId integer,
                                  p_bolSegredoJustica text, p_intMunicipioComarcaId integer)
returns table (erro integer, MSG text, intProcessoJuradoId integer,
               intNumeroSequenciaJurado integer)
language plpgsql
security definer
set search_path = public, pg_temp
as $$
declare
    v_id integer;
    v_numero integer;
    v_recusa text;
    v_segredo char(1) := case when p_bolSegredoJustica = 'S' then 'S' else 'N' end;
begin
    if p_intJuradoId is null
       or not exists (select 1 from tblJurado j where j.intJuradoId = p_intJuradoId) then
        return query select 1, 'Jurado não encontrado no cadastro.'::text, null::integer,
                            null::integer;
        return;
    end if;
    v_recusa := fnRecusaVinculoPessoaProcesso(p_intProcessoId, p_intMunicipioComarcaId, false);
    if v_recusa is not null then
        return query select 1, v_recusa, null::integer, null::integer;
        return;
    end if;
    if not fnTravarVinculosProcesso(p_intProcessoId, p_intMunicipioComarcaId, 'J') then
        return query select 1, 'Processo não encontrado nesta comarca.'::text, null::integer,
                            null::integer;
        return;
    end if;

    select pj.intProcessoJuradoId, pj.intNumeroSequenciaJurado into v_id, v_numero
      from tblProcessoJurado pj
     where pj.intProcessoId = p_intProcessoId
       and pj.intMunicipioComarcaId = p_intMunicipioComarcaId
       and pj.intJuradoId = p_intJuradoId;
    if found then
        update tblProcessoJurado pj set bolSegredoJustica = v_segredo
         where pj.intProcessoJuradoId = v_id;
        return query select 0, 'Segredo de Justiça do jurado alterado.'::text, v_id, v_numero;
        return;
    end if;

    v_numero := fnProximoNumeroVinculo(
        p_intProcessoId, p_intMunicipioComarcaId, 'J',
        (select max(pj.intNumeroSequenciaJurado) from tblProcessoJurado pj
          where pj.intProcessoId = p_intProcessoId
            and pj.intMunicipioComarcaId = p_intMunicipioComarcaId));
    insert into tblProcessoJurado (intProcessoId, intJuradoId, intNumeroSequenciaJurado,
                                   bolSegredoJustica, intMunicipioComarcaId)
    values (p_intProcessoId, p_intJuradoId, v_numero, v_segredo, p_intMunicipioComarcaId)
    returning tblProcessoJurado.intProcessoJuradoId into v_id;
    return query select 0, 'Jurado vinculado.'::text, v_id, v_numero;
end
$$;

-- ---------------------------------------------------------------- articles of a party's link

-- A party's link to a case is keyed by its id and its district, and so are
-- the articles it answers for: a link id of one district never picks the
-- articles of another district's link with the same id. The rows are given
-- the district of their link; a row whose link id is found in one district
-- only takes that one, and failing that the district of the movement it was
-- linked after when a link with that id is there. A row of no link at all
-- (nothing can reach it) goes; a row that still names links of several
-- districts stops the migration, for a person to decide.
alter table tblProcessoParteArtigo add column if not exists intMunicipioComarcaId integer;

update tblProcessoParteArtigo a
   set intMunicipioComarcaId = l.intMunicipioComarcaId
  from (select pp.intProcessoParteId, min(pp.intMunicipioComarcaId) as intMunicipioComarcaId
          from tblProcessoParte pp
         group by pp.intProcessoParteId
        having count(*) = 1) l
 where l.intProcessoParteId = a.intProcessoParteId and a.intMunicipioComarcaId is null;

update tblProcessoParteArtigo a
   set intMunicipioComarcaId = m.intMunicipioComarcaId
  from tblMovimento m
 where m.intMovimentoId = a.intMovimentoId and a.intMunicipioComarcaId is null
   and exists (select from tblProcessoParte pp
                where pp.intProcessoParteId = a.intProcessoParteId
                  and pp.intMunicipioComarcaId = m.intMunicipioComarcaId
                  and pp.intProcessoId = m.intProcessoId);

delete from tblProcessoParteArtigo a
 where a.intMunicipioComarcaId is null
   and not exists (select from tblProcessoParte pp where pp.intProcessoParteId = a.intProcessoParteId);

do $$
declare
    v_quantos integer;
begin
    select count(*) into v_quantos from tblProcessoParteArtigo where intMunicipioComarcaId is null;
    if v_quantos > 0 then
        raise exception '% artigo(s) de partes cujo vínculo existe em mais de uma comarca: informe a comarca de cada um em tblProcessoParteArtigo.intMunicipioComarcaId.', v_quantos;
    end if;
end
$$;

alter table tblProcessoParteArtigo alter column intMunicipioComarcaId set not null;
alter table tblProcessoParteArtigo drop constraint if exists tblProcessoParteArtigo_parte_fkey;
alter table tblProcessoParteArtigo
    add constraint tblProcessoParteArtigo_parte_fkey
    foreign key (intProcessoParteId, intMunicipioComarcaId)
    references tblProcessoParte (intProcessoParteId, intMunicipioComarcaId) on delete cascade;
drop index if exists tblProcessoParteArtigo_unico;
create unique index tblProcessoParteArtigo_unico
    on tblProcessoParteArtigo (intProcessoParteId, intMunicipioComarcaId, intArtigoId,
                               coalesce(intTipoSolicitanteId, 0));
drop index if exists tblProcessoParteArtigo_parte;
create index tblProcessoParteArtigo_parte on tblProcessoParteArtigo (intProcessoParteId, intMunicipioComarcaId);

-- A writer that names the link by its id alone gets the district of the
-- link, when exactly one district has a link with that id; otherwise the row
-- is refused for want of its district.
create or replace function fnComarcaParteArtigo()
    returns trigger
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
begin
    if new.intMunicipioComarcaId is null then
        select min(pp.intMunicipioComarcaId) into new.intMunicipioComarcaId
          from tblProcessoParte pp
         where pp.intProcessoParteId = new.intProcessoParteId
        having count(*) = 1;
    end if;
    return new;
end
$$;

drop trigger if exists trgComarcaParteArtigo on tblProcessoParteArtigo;
create trigger trgComarcaParteArtigo
    before insert on tblProcessoParteArtigo
    for each row execute function fnComarcaParteArtigo();

revoke execute on function fnComarcaParteArtigo() from public;

-- The articles are there when their link is: the link of that id in that
-- district.
drop policy if exists polSegredoJustica on tblProcessoParteArtigo;
create policy polSegredoJustica on tblProcessoParteArtigo
    using (exists (select from tblProcessoParte pp
                    where pp.intProcessoParteId = tblProcessoParteArtigo.intProcessoParteId
                      and pp.intMunicipioComarcaId = tblProcessoParteArtigo.intMunicipioComarcaId))
    with check (true);

-- Removes a party's link to a case with its lawyers, articles and history.
-- Refuses a link that is not in the district or that the session may not
-- see, and the removal of the last party not excluded of the link's side.
-- Removing a link in custody clears the case's custody flag when no other
-- party is held. Nobody deletes links directly: the procedure runs with its
-- owner's rights and asks the secrecy rule of the rows itself.
create or replace function SP_ExcluirProcessoParte(p_intProcessoParteId integer,
                                                   p_intMunicipioComarcaId integer)
    returns table (erro integer, MSG text)
    language plpgsql security definer
    set search_path = public, pg_temp
as $$
declare
    v_processo integer;
    v_lado text;
    v_excluida text;
    v_falta text;
begin
    select pp.intProcessoId into v_processo
      from tblProcessoParte pp
      join tblProcesso p on p.intProcessoId = pp.intProcessoId and p.intMunicipioComarcaId = pp.intMunicipioComarcaId
     where pp.intProcessoParteId = p_intProcessoParteId and pp.intMunicipioComarcaId = p_intMunicipioComarcaId
       and ((p.bolSegredoJustica <> 'S' and pp.bolSegredoJustica <> 'S')
            or fnPodeVerSegredoProcesso(fnEscopoSegredoSessao(), pp.intProcessoId, pp.intMunicipioComarcaId));
    if not found then
        return query select 1, 'Parte não encontrada neste processo.'::text;
        return;
    end if;
    perform pg_advisory_xact_lock(fnChaveTravaPartesProcesso(v_processo, p_intMunicipioComarcaId));
    -- Read again under the lock: another workstation may have changed it.
    select tp.bolAtivoPassivo, pp.bolParteExcluida into v_lado, v_excluida
      from tblProcessoParte pp
      left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId
     where pp.intProcessoParteId = p_intProcessoParteId and pp.intMunicipioComarcaId = p_intMunicipioComarcaId
       for update of pp;
    if not found then
        return query select 1, 'Parte não encontrada neste processo.'::text;
        return;
    end if;
    -- An excluded party no longer counts for its side.
    if v_excluida = 'N' then
        v_falta := fnFaltaParteNoLado(v_processo, p_intMunicipioComarcaId, v_lado, p_intProcessoParteId);
        if v_falta is not null then
            return query select 2, v_falta;
            return;
        end if;
    end if;
    delete from tblProcessoParteAdvogado where intProcessoParteId = p_intProcessoParteId;
    delete from tblProcessoParteArtigo
     where intProcessoParteId = p_intProcessoParteId and intMunicipioComarcaId = p_intMunicipioComarcaId;
    delete from tblProcessoParteHistorico where intProcessoParteId = p_intProcessoParteId;
    delete from tblProcessoParte
     where intProcessoParteId = p_intProcessoParteId and intMunicipioComarcaId = p_intMunicipioComarcaId;
    perform fnRecalcularReuPreso(v_processo, p_intMunicipioComarcaId);
    return query select 0, 'Operação feita com sucesso'::text;
end;
$$;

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

-- Links one article to the given parties of the movement's case, after that
-- movement (origin 5). A party that holds the article already keeps its one
-- link; a party or a movement outside the case and district refuses the
-- whole call, so nothing is half linked. Answers how many links it made.
create or replace function sp_VincularArtigoMovimento(
    p_intMovimentoId integer, p_intArtigoId integer, p_partes integer[], p_intMunicipioComarcaId integer)
    returns integer
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_processo integer;
    v_inseridos integer;
begin
    select m.intProcessoId into v_processo
      from tblMovimento m
     where m.intMovimentoId = p_intMovimentoId and m.intMunicipioComarcaId = p_intMunicipioComarcaId
       and m.bolCancelado = 'N';
    if v_processo is null then
        raise exception 'Movimentação não encontrada.' using errcode = '22023';
    end if;
    if not exists (select 1 from tblArtigo a where a.intArtigoId = p_intArtigoId) then
        raise exception 'Artigo não encontrado.' using errcode = '22023';
    end if;
    if exists (select 1 from unnest(coalesce(p_partes, '{}')) p(id)
                where not exists (select 1 from tblProcessoParte pp
                                   where pp.intProcessoParteId = p.id
                                     and pp.intMunicipioComarcaId = p_intMunicipioComarcaId
                                     and pp.intProcessoId = v_processo)) then
        raise exception 'Parte não pertence ao processo.' using errcode = '22023';
    end if;
    -- Two workstations linking at once see each other's rows.
    perform 1 from tblProcessoParte pp
     where pp.intMunicipioComarcaId = p_intMunicipioComarcaId
       and pp.intProcessoParteId = any (p_partes)
     order by pp.intProcessoParteId
       for update;
    insert into tblProcessoParteArtigo (intProcessoParteId, intMunicipioComarcaId, intArtigoId, intMovimentoId,
                                        intOrigemTipificacaoId)
    select distinct p.id, p_intMunicipioComarcaId, p_intArtigoId, p_intMovimentoId, 5
      from unnest(p_partes) p(id)
     where not exists (select 1 from tblProcessoParteArtigo l
                        where l.intProcessoParteId = p.id and l.intMunicipioComarcaId = p_intMunicipioComarcaId
                          and l.intArtigoId = p_intArtigoId)
    on conflict do nothing;
    get diagnostics v_inseridos = row_count;
    return v_inseridos;
end
$$;

-- Cancels a movement: the caller must be the connected user; the authoriser
-- is checked again; sends, returns, distributions and cancelled movements
-- are refused, and the accounting office cancels only its own types. The
-- case's pointers and its conclusion steps forget the movement, and the
-- articles linked after it go with it.
create or replace function sp_CancelarMovimento(
    intProcessoId integer, intMovimentoId integer, intMunicipioComarcaId integer, strJustificativa text,
    intUsuarioId integer, strLoginAutorizador text, strSenhaAutorizador text)
    returns table (erro integer, msg text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := sp_CancelarMovimento.intMunicipioComarcaId;
    v_processo constant integer := sp_CancelarMovimento.intProcessoId;
    v_movimentoId constant integer := sp_CancelarMovimento.intMovimentoId;
    v_perfil integer;
    v_autorizador record;
    v_mov record;
begin
    if btrim(coalesce(strJustificativa, '')) = '' then
        return query select 1, 'Preencha a justificativa do cancelamento da movimentação.'::text;
        return;
    end if;
    select up.intPerfilId into v_perfil
      from tblUsuarioPerfil up
      join tblUsuario u on u.intUsuarioId = up.intUsuarioId
      join tblPerfil pf on pf.intPerfilId = up.intPerfilId
     where up.intUsuarioId = sp_CancelarMovimento.intUsuarioId
       and lower(btrim(u.strUsuario)) = session_user::text
       and up.bolAtivo = 'S' and up.intMunicipioId = v_comarca
       and pf.strUsuarioPerfil = current_setting('role', true)
     limit 1;
    if v_perfil is null then
        return query select 2, 'Usuário da sessão não reconhecido.'::text;
        return;
    end if;

    select a.intUsuarioId, a.strMensagem into v_autorizador
      from fnValidarAutorizador(strLoginAutorizador, strSenhaAutorizador, v_comarca) a;
    if v_autorizador.intUsuarioId is null then
        return query select 3, v_autorizador.strMensagem;
        return;
    end if;

    select m.intMovimentoId, m.bolCancelado, t.bolProtocolo, t.bolDistribuicao, t.bolRedistribuicao,
           t.intPerfilId
      into v_mov
      from tblMovimento m
      join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId
     where m.intMovimentoId = v_movimentoId and m.intMunicipioComarcaId = v_comarca
       and m.intProcessoId = v_processo
       for update of m;
    if v_mov.intMovimentoId is null or v_mov.bolProtocolo in ('1', '2') or v_mov.bolDistribuicao <> 'N'
       or v_mov.bolRedistribuicao <> 'N' or v_mov.bolCancelado <> 'N' then
        return query select 4, 'Não é possível cancelar a movimentação selecionada.'::text;
        return;
    end if;
    if v_perfil = 2 and v_mov.intPerfilId is distinct from 2 then
        return query select 5, 'Para o perfil contator, só é permitido cancelar movimentações do tipo contadoria.'::text;
        return;
    end if;

    update tblMovimento m
       set bolCancelado = 'S', dtaCancelamento = clock_timestamp(),
           strJustificativaCancelamento = left(strJustificativa, 2000),
           intUsuarioCancelamentoId = sp_CancelarMovimento.intUsuarioId,
           intUsuarioAutorizacaoId = v_autorizador.intUsuarioId
     where m.intMovimentoId = v_movimentoId and m.intMunicipioComarcaId = v_comarca;

    -- The case's last movement is the latest that stands.
    update tblProcessoReferencia r
       set intMovimentoId = (select m.intMovimentoId from tblMovimento m
                              where m.intProcessoId = v_processo and m.intMunicipioComarcaId = v_comarca
                                and m.bolCancelado = 'N'
                              order by m.intMovimentoId desc limit 1)
     where r.intProcessoId = v_processo and r.intMunicipioComarcaId = v_comarca
       and r.intMovimentoId = v_movimentoId;
    -- A cancelled conclusion never happened; a cancelled magistrate's
    -- movement leaves the case with the judge again.
    delete from tblProtocoloProcessoConcluso c
     where c.intConclusoMovimentoId = v_movimentoId and c.intMunicipioComarcaId = v_comarca;
    update tblProtocoloProcessoConcluso c
       set intMagistradoMovimentoId = null, dtaMagistrado = null, dtaMagistradoRecebimento = null,
           bolFinalizado = 'N'
     where c.intMagistradoMovimentoId = v_movimentoId and c.intMunicipioComarcaId = v_comarca;

    -- Articles linked after the movement go with it.
    delete from tblProcessoParteArtigo l
     where l.intMovimentoId = v_movimentoId
       and l.intMunicipioComarcaId = v_comarca
       and l.intProcessoParteId in (select pp.intProcessoParteId from tblProcessoParte pp
                                     where pp.intProcessoId = v_processo
                                       and pp.intMunicipioComarcaId = v_comarca);

    return query select 0, ''::text;
end
$$;
