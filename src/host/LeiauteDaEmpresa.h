#pragma once

// An outgoing-note layout road's settings on a shared database: company 1 and the installation as
// they are when the guard is made, put back when it goes, and set for the road in between, so that
// the other roads of the database read what they read before.

#include "platform/Connection.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::host {

class LeiauteDaEmpresa {
public:
    struct Ajuste {
        QString leiaute;                // tulva.config_tulva.imprime_nota_saida; form control off
        QString ramo;                   // company 1's line of business; empty: as it is
        std::optional<int> sequencia{}; // the last note number of `empresaSequencia` for the road
        int empresaSequencia = 1;
        bool semNFe = false;            // company 1 without electronic notes for the road
    };

    // What is there now is what goes back; the road's settings come with ajusta (a seed of the
    // road may be read in between).
    explicit LeiauteDaEmpresa(platform::Connection& banco, int empresaSequencia = 1);
    LeiauteDaEmpresa(platform::Connection& banco, const Ajuste& ajuste);
    ~LeiauteDaEmpresa();
    LeiauteDaEmpresa(const LeiauteDaEmpresa&) = delete;
    LeiauteDaEmpresa& operator=(const LeiauteDaEmpresa&) = delete;

    void ajusta(const Ajuste& ajuste);

private:
    platform::Connection& banco_;
    int empresaSequencia_;
    bool sequenciaAjustada_ = false, nfeAjustada_ = false, haSequencia_ = false;
    QVariant ramo_, leiaute_, controla_, sequencia_, nfe_;
};

} // namespace tulva::host
