-- The send to the national warrant database is confined to the profiles
-- trusted with it. Until now every menu role could run the send functions,
-- and through the warrant selection read the person data (name, parents,
-- birth, address, documents) of the warrants of any district, secret cases
-- included, which no menu of most roles shows. Now:
--   * the send functions are executed by one service role,
--     lumorapg_envio_bnmp, which no menu role holds; the installation grants
--     it to the profiles whose logon runs the send (the demonstration: the
--     registry office's profile), and the main window of any other profile
--     does not try the send;
--   * a send opens only for a district where the connected user works under
--     the session's profile;
--   * the warrant selection leaves out a warrant of a secret case, or of a
--     secret link of its person, that the session may not see under the
--     secrecy rule; it waits for the send of a sender who may.

do $$
begin
    if not exists (select from pg_roles where rolname = 'lumorapg_envio_bnmp') then
        create role lumorapg_envio_bnmp nologin;
    end if;
end
$$;

-- The lock and registration, now only in the session's own districts.
create or replace function fnBNMPAbrirEnvio(p_intMunicipioComarcaId integer, p_strTipoEnvio text,
                                            p_intMinutosBloqueio integer)
    returns table (intEnvioId integer, intEnvioOcupadoId integer)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_ultimo tblEnvioBNMP;
    v_idade integer;
    v_novo integer;
begin
    if coalesce(p_intMunicipioComarcaId, 0) = 0 then
        raise exception 'Comarca não identificada';
    end if;
    if p_strTipoEnvio is null or p_strTipoEnvio not in ('M', 'S') then
        raise exception 'tipo de envio inválido: %', p_strTipoEnvio;
    end if;
    -- Only a district where the connected user works under the session's
    -- profile: a send reads that district's warrants. The cluster's
    -- administrator, who reads every table anyway, is no user of a district.
    if not (select r.rolsuper from pg_roles r where r.rolname = session_user)
       and not exists (select from tblUsuarioPerfil up
                         join tblUsuario u on u.intUsuarioId = up.intUsuarioId
                         join tblPerfil pf on pf.intPerfilId = up.intPerfilId
                        where lower(btrim(u.strUsuario)) = session_user::text
                          and u.bolAtivo = 'S' and up.bolAtivo = 'S'
                          and up.intMunicipioId = p_intMunicipioComarcaId
                          and pf.strUsuarioPerfil = fnPapelSessao()) then
        raise exception 'A comarca % não é da sessão', p_intMunicipioComarcaId;
    end if;
    perform pg_advisory_xact_lock(hashtext('tblEnvioBNMP'),
                                  p_intMunicipioComarcaId * 2 + case when p_strTipoEnvio = 'M' then 0 else 1 end);

    select e.* into v_ultimo
      from tblEnvioBNMP e
     where e.intMunicipioComarcaId = p_intMunicipioComarcaId and e.strTipoEnvio = p_strTipoEnvio
       and (e.bolStatusOperacao = 'P'
            or date_trunc('minute', localtimestamp) - date_trunc('minute', e.dtaInicio)
                   < make_interval(mins => p_intMinutosBloqueio))
     order by e.intEnvioId desc
     limit 1;
    if found then
        -- Minute boundaries crossed, as the lock window counts them.
        v_idade := (extract(epoch from date_trunc('minute', localtimestamp) - date_trunc('minute', v_ultimo.dtaInicio))
                    / 60)::integer;
        if v_idade < p_intMinutosBloqueio then
            return query select 0, v_ultimo.intEnvioId;
            return;
        end if;
        update tblEnvioBNMP e set bolStatusOperacao = 'C', dtaFim = localtimestamp,
                                  strErro = coalesce(e.strErro, 'Envio interrompido')
         where e.intEnvioId = v_ultimo.intEnvioId;
    end if;

    insert into tblEnvioBNMP (intMunicipioComarcaId, bolStatusOperacao, strTipoEnvio, dtaInicio, strUsuario)
    values (p_intMunicipioComarcaId, 'P', p_strTipoEnvio, localtimestamp, session_user)
    returning tblEnvioBNMP.intEnvioId into v_novo;
    return query select v_novo, 0;
end
$$;

-- The warrant selection, now without what the session may not read.
create or replace function fnBNMPSelecionarMandados(p_intEnvioId integer, p_intQuantidade integer)
    returns table (intMandadoPrisaoId integer, intProcessoId integer, numeroProcessoR65 text, numeroMandado text,
                   tipoSituacao text, codigoClasseProcesual integer, codigoAssuntos integer,
                   assuntoDelitoPrincipal text, dataDelito timestamp, dataMandado timestamp,
                   dataValidade timestamp, tipoMagistrado text, nomeMagistrado text, numeroMandadoAnterior text,
                   penaImposta text, prazo integer, TipoProcedimentoOrigem text, NumeroProcedimento text,
                   NomeProcedimentoOrigem text, recaptura text, RegimeCumprimentoPena text, sinteseDecisao text,
                   tipoprisao text, valorFianca numeric, nomeVara text, municipio text, UF text,
                   intprocessoparteid integer, intMunicipioId integer, pessoa jsonb, documentos jsonb,
                   assuntos integer[])
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_envio tblEnvioBNMP := fnBNMPEnvioAberto(p_intEnvioId, 'M');
    v_escopo tpEscopoSegredo := fnEscopoSegredoSessao();
begin
    if v_envio.dtaSelecao is not null then
        raise exception 'O lote do envio % já foi selecionado', p_intEnvioId;
    end if;
    update tblEnvioBNMP e set dtaSelecao = localtimestamp where e.intEnvioId = p_intEnvioId;
    return query
    with escolha as (
        select mp.intMandadoPrisaoId as id, p.intProcessoId as processo,
               lpad(coalesce(p.strNumeroUnico, ''), 25, '0')::text as r65,
               mp.strNumeroMandadoPrisao::text as numero, ts.strTipoSituacaoMandadoPrisaoBNMP::text as situacao,
               p.intClasseCNJId as classe, aCNJ.intAssuntoCNJId as assunto, aCNJ.strAssuntoCNJ::text as nomeAssunto,
               mp.dtaDelito, md.dtaCriacao, mp.dtaValidade, j.strJuiz::text as juiz,
               mp.strNumeroMandadoPrisaoAnterior::text as anterior, mp.strPenaImposta, mp.intPrazoPrisao,
               tpo.strTipoProcedimentoOrigemBNMP::text as tipoOrigem,
               -- The number the clerk typed, else the type's id.
               coalesce(nullif(btrim(mp.strNumeroProcedimentoOrigem), ''),
                        mp.intTipoProcedimentoOrigemId::text) as numeroOrigem,
               mp.strNomeProcedimentoOrigem::text as nomeOrigem, mp.bolRecaptura::text as recap,
               mp.strRegimeCumprimentoPena, mp.strSinteseDecisao, tp.strTipoPrisaoBNMP::text as prisao,
               mp.numValorFianca, v.strVara::text as vara, vm.strMunicipio::text as muni, ufv.strSigla::text as sigla,
               mp.intProcessoParteId as parte, vm.intMunicipioId as municipioVara,
               p.intMunicipioComarcaId as comarca, mp.strErro, mp.strNumeroMandadoPrisao
          from tblMandadoPrisao mp
          join tblMandado md on md.intMandadoId = mp.intMandadoId
                            and md.intMunicipioComarcaId = mp.intMunicipioComarcaId
          join tblProcesso p on p.intProcessoId = md.intProcessoId
                            and p.intMunicipioComarcaId = md.intMunicipioComarcaId
          join tblTipoSituacaoMandadoPrisao ts
            on ts.intTipoSituacaoMandadoPrisaoId = mp.intTipoSituacaoMandadoPrisaoId
          join tblJuiz j on j.intJuizId = mp.intJuizId
          join tblTipoProcedimentoOrigem tpo on tpo.intTipoProcedimentoOrigemId = mp.intTipoProcedimentoOrigemId
          join tblAssuntoCNJ aCNJ on aCNJ.intAssuntoCNJId = mp.intAssuntoCNJDelitoPrincipalId
          join tblTipoPrisao tp on tp.intTipoPrisaoId = mp.intTipoPrisaoid
          join tblProcessoReferencia pr on pr.intProcessoId = p.intProcessoId
                                       and pr.intMunicipioComarcaId = p.intMunicipioComarcaId
          join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId
                                and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
          join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = d.intMunicipioComarcaId
          join tblMunicipio vm on vm.intMunicipioId = v.intMunicipioComarcaId
          left join tblUF ufv on ufv.intUFId = vm.intUFId
         where mp.intMunicipioComarcaId = v_envio.intMunicipioComarcaId
           and mp.chrEnvio = 'N'
           and mp.strNumeroMandadoPrisao is not null
           and ts.strTipoSituacaoMandadoPrisaoBNMP = 'AGUARDANDO_CUMPRIMENTO'
           and p.intCompetenciaId in (select c.intCompetenciaId from tblCompetenciaBNMP c)
           and aCNJ.intAssuntoCNJId <> 90000
           -- What the session could not read itself stays for a sender
           -- who can: a secret case, or a secret link of the person.
           and (p.bolSegredoJustica <> 'S'
                or fnPodeVerSegredoProcesso(v_escopo, p.intProcessoId, p.intMunicipioComarcaId))
           and not exists (select from tblProcessoParte ps
                            where ps.intProcessoParteId = mp.intProcessoParteId
                              and ps.bolSegredoJustica = 'S'
                              and not fnPodeVerSegredoProcesso(v_escopo, ps.intProcessoId,
                                                               ps.intMunicipioComarcaId))
         order by ts.strTipoSituacaoMandadoPrisaoBNMP, mp.strErro nulls first, random(),
                  mp.strPenaImposta desc, mp.strNumeroMandadoPrisao desc
         limit greatest(coalesce(p_intQuantidade, 0), 0)
    ), registro as (
        insert into tblEnvioBNMPMandado (intEnvioId, intMandadoPrisaoId, strNumeroMandadoPrisao)
        select p_intEnvioId, e.id, e.strNumeroMandadoPrisao from escolha e
        returning tblEnvioBNMPMandado.intMandadoPrisaoId
    )
    select e.id, e.processo, e.r65, e.numero, e.situacao, e.classe, e.assunto, e.nomeAssunto, e.dtaDelito,
           e.dtaCriacao, e.dtaValidade, 'JUIZ_DIREITO'::text, e.juiz, e.anterior, e.strPenaImposta::text,
           e.intPrazoPrisao, e.tipoOrigem, e.numeroOrigem, e.nomeOrigem, e.recap, e.strRegimeCumprimentoPena::text,
           e.strSinteseDecisao, e.prisao, e.numValorFianca, e.vara, e.muni, e.sigla, e.parte, e.municipioVara,
           (select jsonb_build_object(
                       'PessoaNome', pa.strParte, 'dtaNascimento', paf.dtaNascimento,
                       'TipoSexo', case when paf.bolSexo = 'F' then 'FEMININO' else 'MASCULINO' end,
                       'Genitora', paf.strMae, 'Genitor', paf.strPai, 'nacionalidade', na.strNacionalidade,
                       'idNatMuni', nm.intMunicipioId, 'naturalidade', nm.strMunicipio,
                       'logradouro', pa.strEndereco, 'complemento', pa.strComplemento, 'strbairro', pa.strBairro,
                       'strcep', pa.strCEP, 'cidade', em.strMunicipio, 'UF', eu.strSigla,
                       'intparteid', pa.intParteId)
              from tblProcessoParte pp
              join tblParte pa on pa.intParteId = pp.intParteId
              join tblParteFisica paf on paf.intParteId = pa.intParteId
              left join tblNacionalidade na on na.intNacionalidadeId = paf.intNacionalidadeId
              left join tblMunicipio nm on nm.intMunicipioId = paf.intMunicipioNaturalidadeId
              left join tblMunicipio em on em.intMunicipioId = pa.intMunicipioId
              left join tblUF eu on eu.intUFId = em.intUFId
             where pp.intProcessoParteId = e.parte
             limit 1),
           (select coalesce(jsonb_agg(jsonb_build_object('identificacao', pd.strDocumento,
                                                         'TipoDocumento', td.strIdentidadeFuncional,
                                                         'orgaoExpedidor', pd.strOrgaoExpedidor)
                                      order by pd.intParteDocumentoId), '[]'::jsonb)
              from tblProcessoParte pp
              join tblParteDocumento pd on pd.intParteId = pp.intParteId
              join tblTipoDocumento td on td.intTipoDocumentoId = pd.intTipoDocumentoId
             where pp.intProcessoParteId = e.parte
               and pd.strDocumento is not null and td.strIdentidadeFuncional is not null),
           -- The case's other subjects, each once, at most ten.
           array(select s.intAssuntoId
                   from (select pa.intAssuntoId, min(pa.intOrdem) as ordem
                           from tblProcessoAssunto pa
                           join tblAssuntoCNJ ac on ac.intAssuntoCNJId = pa.intAssuntoId
                          where pa.intProcessoId = e.processo and pa.intMunicipioComarcaId = e.comarca
                          group by pa.intAssuntoId) s
                  order by s.ordem, s.intAssuntoId
                  limit 10)
      from escolha e
      join registro r on r.intMandadoPrisaoId = e.id;
end
$$;

-- The status changes, likewise without a secret case the session may not see.
create or replace function fnBNMPSelecionarSituacoes(p_intEnvioId integer, p_intQuantidade integer)
    returns table (intMandadoPrisaoId integer, numeroProcessoR65 text, numeroMandado text, tipoSituacao text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_envio tblEnvioBNMP := fnBNMPEnvioAberto(p_intEnvioId, 'S');
    v_escopo tpEscopoSegredo := fnEscopoSegredoSessao();
begin
    if v_envio.dtaSelecao is not null then
        raise exception 'O lote do envio % já foi selecionado', p_intEnvioId;
    end if;
    update tblEnvioBNMP e set dtaSelecao = localtimestamp where e.intEnvioId = p_intEnvioId;
    return query
    with escolha as (
        select mp.intMandadoPrisaoId as id, p.strNumeroUnico::text as r65,
               mp.strNumeroMandadoPrisao as numero, ts.strTipoSituacaoMandadoPrisaoBNMP::text as situacao
          from tblMandadoPrisao mp
          join tblMandado md on md.intMandadoId = mp.intMandadoId
                            and md.intMunicipioComarcaId = mp.intMunicipioComarcaId
          join tblProcesso p on p.intProcessoId = md.intProcessoId
                            and p.intMunicipioComarcaId = md.intMunicipioComarcaId
          join tblTipoSituacaoMandadoPrisao ts
            on ts.intTipoSituacaoMandadoPrisaoId = mp.intTipoSituacaoMandadoPrisaoId
         where mp.intMunicipioComarcaId = v_envio.intMunicipioComarcaId
           and mp.chrEnvio = 'R'
           and mp.strNumeroMandadoPrisao is not null
           and p.intCompetenciaId in (select c.intCompetenciaId from tblCompetenciaBNMP c)
           -- A secret case's number goes only with a sender who may see it.
           and (p.bolSegredoJustica <> 'S'
                or fnPodeVerSegredoProcesso(v_escopo, p.intProcessoId, p.intMunicipioComarcaId))
         order by random()
         limit greatest(coalesce(p_intQuantidade, 0), 0)
    ), registro as (
        insert into tblEnvioBNMPMandado (intEnvioId, intMandadoPrisaoId, strNumeroMandadoPrisao)
        select p_intEnvioId, e.id, e.numero from escolha e
        returning tblEnvioBNMPMandado.intMandadoPrisaoId
    )
    select e.id, e.r65, e.numero::text, e.situacao
      from escolha e
      join registro r on r.intMandadoPrisaoId = e.id;
end
$$;

-- The service role runs the send; no menu role does any more.
do $$
declare
    v_papel text;
    v_funcao text;
begin
    foreach v_funcao in array array[
        'fnBNMPAbrirEnvio(integer, text, integer)', 'fnBNMPSelecionarMandados(integer, integer)',
        'fnBNMPSelecionarSituacoes(integer, integer)', 'fnBNMPGravarDocumentos(integer, text, text)',
        'fnBNMPRetornoMandado(integer, text, text, bigint, timestamp)', 'fnBNMPFecharEnvio(integer, text)']
    loop
        execute format('revoke execute on function %s from public', v_funcao);
        foreach v_papel in array array[
            'rolCartorio', 'rolConsulta', 'rolVara', 'rolMagistrado', 'rolCentraldePrecatria',
            'rolCentralMandados', 'rolOficialJustica', 'rolCentralMandadosAdministrador',
            'rolCentralInquerito', 'rolConsultaVEC', 'rolVEC', 'rolContadoria', 'rolDocumento',
            'rolPreDistribuicao', 'rolAdministracao', 'rolConfiguracao', 'rolOperador',
            'rolDistribuicao', 'rolAvalJudicial', 'rolPartJudicial', 'rolPsicossocial',
            'rolDistribuicaoAlterarClasse', 'rolDistribuicaoDesmembramento',
            'rolDistribuicaoCadastroProcesso', 'rolDistribuicaoReabertura', 'rolDistribuicaoCancelar',
            'rolDistribuicaoBaixa', 'rolDistribuicaoExterna', 'rolcomissario', 'rollumorapg']
        loop
            if exists (select from pg_roles where rolname = v_papel) then
                execute format('revoke execute on function %s from %I', v_funcao, v_papel);
            end if;
        end loop;
        execute format('grant execute on function %s to lumorapg_envio_bnmp', v_funcao);
    end loop;
end
$$;
