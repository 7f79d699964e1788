#pragma once

#include "entry_notes/list/RegrasDestinadas.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace tulva::platform {
class Connection;
}

namespace tulva::entry_notes::list {

// The destined documents' manifest apart from its window: the package calls and what they
// recorded, read back and written as the result log's lines.

using SaidaResultado = std::function<void(const LinhaResultado&)>;
using ProgressoEnvio = std::function<void(int posicao)>;

// One manifest command: the kind of every key (one kind, as the selection checked), the event's
// index in the dialog's list, the justification typed, the keys, the chosen company's code and
// the configured delimiter.
struct PedidoManifesto {
    QString especie;
    int evento = 0;
    QString justificativa;
    QStringList chaves;
    QVariant empresa;
    QString delimitador = QStringLiteral("|");
};

// Each non-empty key is its own unit: TULVA_FIS.PKG_MDE.MANIFESTO_MDE_INDIVIDUAL and the read of
// its latest history answer, committed together, then the answer's lines. For an NF-e the key and
// "Enviando MDe a Sefaz..." come first. A database failure (a lost connection among them) writes,
// in red, the key it failed on with the server's text and the keys not sent, then propagates: the
// keys before it keep their events.
void EnviaManifesto(platform::Connection& banco, const PedidoManifesto& pedido, const SaidaResultado& saida,
                    const ProgressoEnvio& progresso = {});

// The forced download of the marked authorised rows' XML (each row's key, kind and invalid flag):
// each non-empty key its own unit. Its download state is read (TULVA_FIS.MDE_CONSULTARETORNO of
// the company's latest consultation of the key, beside its first stored document; every value
// empty without one); unless exported or flagged invalid, the request line and
// TULVA_FIS.PKG_MDE.PR_EXECUTAR_MDE, committed; then the state read again gives its line. After
// the keys, the closing line when at least one XML was received (returned true). A database
// failure writes the key and the keys not sent, as the manifest does, then propagates.
bool BaixaXmls(platform::Connection& banco, const QList<LinhaMarcada>& chaves, const QVariant& empresa,
               const SaidaResultado& saida, const ProgressoEnvio& progresso = {});

// The red lines of a run cut at `posicao` of `chaves`: the key it failed on and the keys not sent.
QList<LinhaResultado> LinhasDaInterrupcao(const QStringList& chaves, qsizetype posicao, const QString& erro);

} // namespace tulva::entry_notes::list
