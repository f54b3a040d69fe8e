-- The appeal panel's judgment agenda names its president: the panel judge
-- whose link to the court carries bolPresidenteTurma 'S'.
alter table tblVaraJuiz
    add column if not exists bolPresidenteTurma char(1) not null default 'N'
        check (bolPresidenteTurma in ('S', 'N'));
