-- A procedure that catches a failure and hands it back as its message says
-- it in the clerk's words, by the failure's SQLSTATE; the server's English
-- stays in the server's log.

create or replace function fnTextoFalha(p_sqlstate text)
    returns text
    language sql immutable
    set search_path = pg_catalog
    as $$
    select case
        when p_sqlstate = '22001' then 'Um texto informado é maior do que o campo aceita.'
        when p_sqlstate = '23502' then 'Um campo obrigatório não foi informado.'
        when p_sqlstate = '23514' then 'Um dos valores informados não é aceito.'
        when p_sqlstate = '23503' then 'Um dos valores informados não está cadastrado.'
        when p_sqlstate = '23505' then 'Já existe um registro com estes dados.'
        when p_sqlstate in ('22P02', '22007', '22008') then 'Um dos valores informados é inválido.'
        when p_sqlstate = '22003' then 'Um número informado está fora do limite aceito.'
        when p_sqlstate = '42501' then 'O seu perfil não tem permissão para esta operação.'
        else 'O banco de dados não concluiu a operação (código ' || coalesce(p_sqlstate, '?') || ').'
    end
$$;

do $$
declare
    v_papel text;
begin
    foreach v_papel in array array['rolCartorio', 'rolDistribuicao']
    loop
        execute format('grant execute on function fnTextoFalha(text) to %I', v_papel);
    end loop;
end
$$;

-- The party register's procedure, as before, with its failure told that way.
create or replace function sp_CadastrarParte(
    p_intTipoParteId integer, p_strParte text, p_strEndereco text, p_strComplemento text, p_strBairro text,
    p_strCEP text, p_intMunicipioId integer, p_strFoneResidencial text, p_strFoneComercial text,
    p_strCelular text, p_strFax text, p_strEmail text, p_intTipoPessoa integer, p_intOpcao integer,
    p_intParteIdSaida integer, p_strPai text, p_strMae text, p_strResponsavel text,
    p_dtaNascimento timestamp, p_intEstadoCivilId integer, p_intNacionalidadeId integer,
    p_intProfissaoId integer, p_intGrauInstrucaoId integer, p_strLocalTrabalho text, p_bolSexo text,
    p_intMunicipioNaturalidadeId integer, p_intParteFisicaIdSaida integer, p_strNomeFantasia text,
    p_intParteJuridicaIdSaida integer, p_intUsuarioId integer, p_bolPerfil text,
    p_intMunicipioComarcaId integer default null)
    returns table (intParteId integer, erro integer, msg text)
    language plpgsql volatile
    as $$
declare
    v_id integer;
begin
    if p_strParte is null or btrim(p_strParte) = '' then
        return query select null::integer, 1, 'O Nome da Parte é Obrigatório!'::text;
        return;
    end if;
    if p_intTipoParteId is null or p_intTipoParteId not in (1, 2, 3)
       or p_intTipoPessoa is distinct from p_intTipoParteId then
        return query select null::integer, 2, 'Tipo da parte inválido!'::text;
        return;
    end if;
    if p_intTipoParteId = 1 and (p_bolSexo is null or p_bolSexo not in ('M', 'F')) then
        return query select null::integer, 3, 'O sexo da parte é obrigatório!'::text;
        return;
    end if;
    if p_intTipoParteId = 3 and (p_bolPerfil is null or p_bolPerfil not in ('M', 'E', 'F')) then
        return query select null::integer, 4, 'Escolha o tipo do órgão!'::text;
        return;
    end if;

    begin
        insert into tblParte as pa (strParte, strEndereco, strComplemento, strBairro, strCEP, intMunicipioId,
                                    strFoneResidencial, strFoneComercial, strCelular, strFax, strEmail,
                                    intTipoParteId, intMunicipioComarcaId)
        values (p_strParte, p_strEndereco, p_strComplemento, p_strBairro, p_strCEP, p_intMunicipioId,
                p_strFoneResidencial, p_strFoneComercial, p_strCelular, p_strFax, p_strEmail, p_intTipoParteId,
                p_intMunicipioComarcaId)
        returning pa.intParteId into v_id;

        if p_intTipoParteId = 1 then
            insert into tblParteFisica (intParteId, strPai, strMae, strResponsavel, dtaNascimento, intEstadoCivilId,
                                        intNacionalidadeId, intProfissaoId, intGrauInstrucaoId, strLocalTrabalho,
                                        bolSexo, intMunicipioNaturalidadeId, intMunicipioComarcaId)
            values (v_id, p_strPai, p_strMae, p_strResponsavel, p_dtaNascimento, p_intEstadoCivilId,
                    p_intNacionalidadeId, p_intProfissaoId, p_intGrauInstrucaoId, p_strLocalTrabalho, p_bolSexo,
                    p_intMunicipioNaturalidadeId, p_intMunicipioComarcaId);
        else
            insert into tblParteJuridica (intParteId, strNomeFantasia, intMunicipioComarcaId)
            values (v_id, p_strNomeFantasia, p_intMunicipioComarcaId);
            if p_intTipoParteId = 3 then
                insert into tblPartePerfil (intParteId, bolPerfil) values (v_id, p_bolPerfil);
            end if;
        end if;
    exception when others then
        -- The block's own work is undone; the caller learns why in its own
        -- language, and the server's words go to the server's log.
        raise log 'sp_CadastrarParte: % (SQLSTATE %)', sqlerrm, sqlstate;
        return query select null::integer, 99, ('Erro ao cadastrar a parte: ' || fnTextoFalha(sqlstate))::text;
        return;
    end;

    return query select v_id, 0, ''::text;
end
$$;
