-- When each cached reference list last changed. The workstations keep the
-- lists in local files and rebuild a file only when a name it depends on
-- carries a later time than the file. The database keeps the times itself:
-- every statement that writes one of the tables (insert, update, delete or
-- truncate, whoever runs it) stamps the names of the lists built from it.

create table tblVersaoTabela (
    strNomeTabela varchar(100) primary key,
    dtaUltimaAtualizacao timestamp(3) with time zone not null
);

-- Stamps the names given as the trigger's arguments. Each stamp is later
-- than the one before it, also when two changes fall in the same
-- millisecond or the server's clock steps back, so a workstation that read
-- one stamp always sees the next change as newer.
create function fnCarimbarVersaoTabela() returns trigger
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_nome text;
begin
    foreach v_nome in array tg_argv
    loop
        insert into tblVersaoTabela as v (strNomeTabela, dtaUltimaAtualizacao)
        values (v_nome, clock_timestamp())
        on conflict (strNomeTabela) do update
            set dtaUltimaAtualizacao = greatest(excluded.dtaUltimaAtualizacao,
                                                v.dtaUltimaAtualizacao + interval '1 millisecond');
    end loop;
    return null;
end
$$;

-- Each table with the list names that depend on it: besides its own name,
-- a table joined into another list stamps that list too (the states into
-- the municipality lists, the court links into the offices and the
-- competences, the classes into the competence lists).
do $$
declare
    v_par text[];
    v_nomes text;
begin
    foreach v_par slice 1 in array array[
        ['tblUF', 'tblUf,tblMunicipio,tblComarcaOrigem'],
        ['tblMunicipio', 'tblMunicipio,tblComarcaOrigem'],
        ['tblTipoPeticao', 'tblTipoPeticao'],
        ['tblTipoAudiencia', 'tblTipoAudiencia'],
        ['tblNacionalidade', 'tblNacionalidade'],
        ['tblProfissao', 'tblProfissao'],
        ['tblEstadoCivil', 'tblEstadoCivil'],
        ['tblGrauInstrucao', 'tblGrauInstrucao'],
        ['tblTipoDocumento', 'tblTipoDocumento'],
        ['tblOficialJustica', 'tblOficialJustica'],
        ['tblCartorio', 'tblCartorio'],
        ['tblVaraCartorio', 'tblCartorio'],
        ['tblEscrivao', 'tblEscrivao'],
        ['tblVara', 'tblVara'],
        ['tblEntrancia', 'tblEntrancia'],
        ['tblTipoEvento', 'tblTipoEvento'],
        ['tblCompetencia', 'tblCompetencia'],
        ['tblCompetenciaVara', 'tblCompetencia'],
        ['tblClasseCNJ', 'tblClasseCNJ,tblCompetencia'],
        ['tblCompetenciaClasseCNJ', 'tblCompetenciaClasseCNJ,tblCompetencia'],
        ['tblAssuntoCNJ', 'tblAssuntoCNJ'],
        ['tblQualificacao', 'tblQualificacao'],
        ['tblNatureza', 'tblNatureza'],
        ['tblAudienciaSituacao', 'tblAudienciaSituacao'],
        ['tblTipoMovimentoCNJ', 'tblTipoMovimentoCNJ'],
        ['tblProcessoStatus', 'tblProcessoStatus'],
        ['tblJuiz', 'tblJuiz']]
    loop
        select string_agg(quote_literal(nome), ', ') into v_nomes
          from unnest(string_to_array(v_par[2], ',')) as nome;
        execute format('create trigger trgVersaoTabela after insert or update or delete or truncate on %I '
                       'for each statement execute function fnCarimbarVersaoTabela(%s)', lower(v_par[1]), v_nomes);
    end loop;
end
$$;

-- Every list starts with a stamp, so that a list whose tables were never
-- written is not taken for a changed one.
insert into tblVersaoTabela (strNomeTabela, dtaUltimaAtualizacao)
select nome, clock_timestamp()
  from unnest(array['tblUf', 'tblMunicipio', 'tblComarcaOrigem', 'tblTipoPeticao', 'tblTipoAudiencia',
                    'tblNacionalidade', 'tblProfissao', 'tblEstadoCivil', 'tblGrauInstrucao',
                    'tblTipoDocumento', 'tblOficialJustica', 'tblCartorio', 'tblEscrivao', 'tblVara',
                    'tblEntrancia', 'tblTipoEvento', 'tblCompetencia', 'tblCompetenciaClasseCNJ',
                    'tblClasseCNJ', 'tblAssuntoCNJ', 'tblQualificacao', 'tblNatureza',
                    'tblAudienciaSituacao', 'tblTipoMovimentoCNJ', 'tblProcessoStatus', 'tblJuiz']) as nome
on conflict (strNomeTabela) do nothing;

grant select on tblVersaoTabela to rollumorapg;
