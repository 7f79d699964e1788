// The conference tab's page, filter, caption and drawing rules.
#include "entry_notes/detail/ConferenciaDetalhe.h"

namespace tulva::entry_notes::detail {

using namespace Qt::StringLiterals;

bool PaginasConsoleVisiveis(const QVariant& utilizaConsole)
{
    bool numero = false;
    const double v = utilizaConsole.toDouble(&numero);
    return numero && static_cast<long long>(v) == 1;
}

bool DivergenciaPendente(const QVariant& situacao) { return situacao.toString() == u"P"_s; }

QString LegendaEnviarAnalise(const QString& situacaoNota)
{
    return situacaoNota == u"O"_s ? u"Desfazer Envio"_s : u"Enviar para Análise"_s;
}

QColor CorSelecaoConferencia()
{
    // 6956042 as the Windows colour it was chosen in: blue 106, green 36, red 10.
    return QColor(10, 36, 106);
}

void EstiloDivergencia(const QVariant& tipo, bool selecionada, platform::CellStyle& estilo)
{
    estilo.bold = false;
    if (selecionada) {
        estilo.background = CorSelecaoConferencia();
        estilo.foreground = Qt::white;
        return;
    }
    estilo.foreground = tipo.toString() == u"O"_s ? QColor(Qt::red) : QColor(Qt::black);
}

void EstiloDiferencaPeso(const QVariant& diferenca, bool selecionada, platform::CellStyle& estilo)
{
    if (selecionada) {
        estilo.background = CorSelecaoConferencia();
        estilo.foreground = Qt::white;
        estilo.bold = false;
        return;
    }
    bool numero = false;
    const double v = diferenca.isNull() ? 0 : diferenca.toDouble(&numero);
    const bool negativa = numero && v < 0;
    estilo.foreground = negativa ? QColor(Qt::red) : QColor(Qt::black);
    estilo.bold = negativa;
}

} // namespace tulva::entry_notes::detail
