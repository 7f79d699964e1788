// The console's small rules: printer choice, contingency reasons, refusals, select-all marks.
#include "fiscal_docs/console/RegrasConsole.h"

namespace tulva::fiscal_docs::console {

// Index 0 and -1, no selection, both give an empty name. ImpressoraDoUsuario goes through this
// same rule.
QString ImpressoraSelecionadaEdoc(bool utilizaImpressaoEdoc, int indiceImpressora, const QString& impressora)
{
    return utilizaImpressaoEdoc && indiceImpressora > 0 ? impressora : QString();
}

// "Falha; ;Queda" gives "Falha" and "Queda"; an empty setting gives an empty list.
QStringList MotivosContingencia(const QString& motivos)
{
    QStringList itens;
    for (const QString& pedaco : motivos.split(u';')) {
        const QString motivo = pedaco.trimmed();
        if (!motivo.isEmpty()) itens << motivo;
    }
    return itens;
}

QString MensagemSemControle(ProcessoControlado processo)
{
    switch (processo) {
    case ProcessoControlado::Envio:
        return QStringLiteral("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle.");
    case ProcessoControlado::Cancelamento:
        return QStringLiteral("Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle.");
    case ProcessoControlado::Resolver:
        return QStringLiteral("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle.");
    }
    return {};
}

// All marks start at 1 and the tail is then cleared: with 60 rows and `soPrimeiras`, indexes 0 to
// 49 stay 1 and 50 to 59 become 0. With 50 rows or fewer the loop does nothing. A negative count
// is taken as 0, since a vector can't have a negative size.
QVector<int> MarcasSelecionarTodos(int linhas, bool soPrimeiras)
{
    QVector<int> marcas(qMax(linhas, 0), 1);
    if (soPrimeiras)
        for (int i = kLimiteSelecaoRomaneio; i < marcas.size(); ++i) marcas[i] = 0;
    return marcas;
}

} // namespace tulva::fiscal_docs::console
