/*
 * Decides, without touching a timer, window or database, when pending EPEC documents are counted
 * and which ticked notes may be transmitted. Results come back as plain values, with an optional
 * text when the caller has something to warn about or refuse.
 */
#include "fiscal_docs/console/RegrasEPEC.h"

#include <algorithm>
#include <cmath>

namespace tulva::fiscal_docs::console {

// With the control off the interval isn't examined, so no warning appears. A zero interval warns
// even when `habilitar` is false. Otherwise 5 minutes gives 300000 ms, and a negative value counts
// by its size.
ArmeEPEC DecisaoControleEPEC(int ativaControle, double intervaloMinutos, bool habilitar)
{
    ArmeEPEC a;
    if (ativaControle != 1) return a;
    if (intervaloMinutos == 0) {
        a.aviso = QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. "
                                 "Por favor Verique!");
        return a;
    }
    // A timer takes an int of milliseconds: a longer interval is held at the largest.
    a.intervaloMs = static_cast<int>(std::min(std::abs(intervaloMinutos) * 60000.0, 2147483647.0));
    a.ativo = habilitar;
    return a;
}

QString TextoContingenciaEPEC(qint64 pendentes)
{
    return QStringLiteral("Documentos em Contingência não Autorizados: %1 (Transmitir)").arg(pendentes);
}

bool ContaContingenciaEPEC(int codigoModo, int ativaControle) { return codigoModo == 1 && ativaControle == 1; }

// With a total of 3, a count of 2 becomes 3 and then stays there.
int ProximoEnvio(int qtdEnvio, int qtdTotal) { return std::min(qtdEnvio + 1, std::max(qtdTotal, 0)); }

QString TextoEnviados(int qtdEnvio, int qtdTotal) { return QStringLiteral("%1 / %2").arg(qtdEnvio).arg(qtdTotal); }

SelecaoEPEC NotasATransmitir(const QList<NotaEPEC>& notas, double empresaConsole)
{
    SelecaoEPEC s;
    for (const NotaEPEC& n : notas) {
        if (!n.marcada) continue;
        if (n.empresa != empresaConsole) {
            // Notes accepted earlier in the loop are dropped, so a refusal never comes with a
            // partial list. Unticked notes of another company don't matter.
            s.ids.clear();
            s.recusa = QStringLiteral("A nota %1 pertence a outra empresa e não pode ser transmitida por este "
                                      "Gerenciador. Desmarque-a para prosseguir.")
                           .arg(n.documento);
            return s;
        }
        s.ids << n.id;
    }
    return s;
}

} // namespace tulva::fiscal_docs::console
