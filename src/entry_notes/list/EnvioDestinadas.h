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

// The red lines of a run cut at `posicao` of `chaves`: the key it failed on and the keys not sent.
QList<LinhaResultado> LinhasDaInterrupcao(const QStringList& chaves, qsizetype posicao, const QString& erro);

} // namespace tulva::entry_notes::list
