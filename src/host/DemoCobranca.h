#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QTextStream>
#include <QVariant>

#include <memory>

namespace tulva::platform {
class Connection;
}

namespace tulva::host {

// The collection roads for a newcomer, through the host program and the real windows of
// libtulvacob, on sample data of company 1 ("Frigorífico Demonstração Ltda", made when missing;
// a database whose company 1 is another is refused, nothing written).
//
// Each road runs on a sample account of its own: bank 1's with the FEBRABAN 240 writer and
// importer, Bradesco's (bank 237) with the Bradesco CNAB 400 writer and importer, or a second
// account of bank 1 set to the collection component, which writes its FEBRABAN 240 remittance and
// reads the bank's return.
// A session of the database of tulva-host (TULVA_DATABASE, else the private cluster) on company 1.
std::unique_ptr<platform::Connection> SessaoDemonstracao();
// The sample company, its accounts (key 9001 of bank 1, 9002 of Bradesco, 9003 of bank 1 set to
// the collection component, 9006 of bank 1 sent through the boleto web service), wallets, payer
// 9001 and the banks' instructions; made once. A
// database whose company 1 is another is refused, nothing written.
void CadastrosDemonstracao(platform::Connection& banco);

// An amount as the demo prints it: "R$ 1234,56".
QString Valor(const QVariant& valor);

// Runs a window of the library (a bare name, "tulvacob"): a window export, or one of the host's own
// windows, through tulva-host's session on company 1, playing the roteiro in its windows (see
// Roteiro.h); what the host says goes to out, a failed run is an error with the host's report.
// notas: for a manual-note layout export, the notes (SEQUENCIAL_NOTA_SAIDA) it prints.
void RodaNoHost(const QString& biblioteca, const QString& exportacao, const QString& roteiro, QTextStream& out,
                const QList<double>& notas = {});

// The run's settings while it lives: a copy of the deployed ones with the given keys changed, in
// a private folder (they hold the role's password) named by TULVA_CONFIG, whose earlier value
// comes back after; the folder is removed with it.
class ConfiguracaoDaVez {
public:
    explicit ConfiguracaoDaVez(const QList<QPair<QString, QString>>& alteradas);
    ~ConfiguracaoDaVez();
    ConfiguracaoDaVez(const ConfiguracaoDaVez&) = delete;
    ConfiguracaoDaVez& operator=(const ConfiguracaoDaVez&) = delete;

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

// One row's columns set for a run and put back as they were when it ends, also on a failure. The
// table, key and column names are the demo's own (never input); the values are bound. A failure
// putting them back is said on stderr: a destructor does not throw, and the road's result stands.
class ColunasDaVez {
public:
    ColunasDaVez(platform::Connection& banco, const QString& tabela, const QString& chave, const QVariant& valorChave,
                 const QList<QPair<QString, QVariant>>& colunas);
    ~ColunasDaVez();
    ColunasDaVez(const ColunasDaVez&) = delete;
    ColunasDaVez& operator=(const ColunasDaVez&) = delete;

private:
    void grava(const QList<QVariant>& valores);

    platform::Connection& banco_;
    QString tabela_, chave_;
    QVariant valorChave_;
    QStringList colunas_;
    QList<QVariant> antes_;
};

enum class EstradaCobranca { Febraban240, Bradesco400, Componente240 };

// DemoRemessa: two new titles of the road's sample account in a new remittance; tulva-host opens
// Ex_F_ArquivoRemessa and a roteiro generates the remittance file into pasta, which is printed.
// Returns the file's path.
QString DemoRemessa(const QString& pasta, QTextStream& out, EstradaCobranca estrada = EstradaCobranca::Febraban240);

// DemoRemessaPlugBoleto: two new titles of the sample account of the boleto web service (7793,
// sent by hand), registered at the service, with their registrations pending; tulva-host opens
// Ex_F_ArquivoRemessa, and a roteiro runs the wizard (the registrations into a new remittance),
// then "Gerar Arquivo", which sends it to the service: a stand-in on 127.0.0.1 that this run
// starts and stops. The service's remittance file is saved into pasta and printed with the calls
// the service got and the recorded remittance. Returns the file's path.
QString DemoRemessaPlugBoleto(const QString& pasta, QTextStream& out);

// DemoRetorno: the bank's return for the last remittance generated on the road's account (both
// titles paid today), written into pasta, imported and processed through Ex_F_ArquivoRetorno;
// prints the titles settled and their receipts.
void DemoRetorno(const QString& pasta, QTextStream& out, EstradaCobranca estrada = EstradaCobranca::Febraban240);

} // namespace tulva::host
