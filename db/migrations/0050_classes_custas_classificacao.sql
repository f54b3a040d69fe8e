-- Whether a class asks for court costs at distribution: 'N' lets a petition
-- of that class go without a payment slip.
alter table tblClasseCNJ
    add column if not exists bolExigeCustas char(1) not null default 'S'
        check (bolExigeCustas in ('S', 'N'));

-- What kind of case a class opens. The intake forms decide on these ids:
-- 2 (police inquiry) asks for the inquiry's data, 3 (precatory or order
-- letter) for the letter's data; neither takes a hearing at distribution.
create table if not exists tblClassificacao (
    intClassificacaoId integer primary key,
    strClassificacao varchar(100) not null
);

insert into tblClassificacao (intClassificacaoId, strClassificacao) values
    (1, 'Processo'),
    (2, 'Inquérito Policial'),
    (3, 'Carta Precatória / Carta de Ordem')
on conflict do nothing;

create index if not exists tblClasseCNJ_intClassificacaoId on tblClasseCNJ (intClassificacaoId);

grant select on tblClassificacao to rollumorapg;
