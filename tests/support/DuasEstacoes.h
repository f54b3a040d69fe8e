#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"

// The server's process id of a connection.
inline int PidDoServidor(Conexao& conexao) {
    Query pid(conexao, QStringLiteral("select pg_backend_pid() as pid"));
    pid.Open();
    return pid.FieldByName("pid").AsInteger();
}

// Two workstations writing at once. The first has done its writes and holds its transaction
// open; `segundaTenta` runs here as the second workstation. Once the server shows the second
// waiting on a lock (seen on a connection of its own, opened with `observador`),
// `primeiraConclui` runs on another thread and ends the first's transaction, which lets the
// second go on. When the second never waits (nothing makes it), the first concludes after it.
// Answers whether the second was seen waiting.
inline bool SegundaEsperaAPrimeira(const ParametrosConexao& observador, int pidSegunda,
                                   const std::function<void()>& primeiraConclui,
                                   const std::function<void()>& segundaTenta) {
    std::atomic<bool> segundaTerminou{false};
    std::atomic<bool> esperou{false};
    std::string falhaPrimeira;
    std::thread primeira([&] {
        try {
            Conexao olhar;
            olhar.Open(observador);
            const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!segundaTerminou && std::chrono::steady_clock::now() < limite) {
                // Each read is a transaction of its own, so the server's view is fresh.
                Query espera(olhar,
                             QStringLiteral("select count(*) as n from pg_stat_activity"
                                            " where pid = :pid and wait_event_type = 'Lock'"));
                espera.ParamByName("pid") = pidSegunda;
                espera.Open();
                if (espera.FieldByName("n").AsInteger() > 0) {
                    esperou = true;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            // Running out of time here would leave the second blocked for good: the first
            // concludes in any case.
            primeiraConclui();
        } catch (const std::exception& erro) {
            falhaPrimeira = erro.what();
        }
    });
    try {
        segundaTenta();
    } catch (...) {
        segundaTerminou = true;
        primeira.join();
        throw;
    }
    segundaTerminou = true;
    primeira.join();
    EXPECT_TRUE(falhaPrimeira.empty()) << falhaPrimeira;
    return esperou;
}
