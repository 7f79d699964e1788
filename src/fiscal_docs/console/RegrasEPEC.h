#pragma once

// The EPEC control's rules, from data to data: how the count timer is armed from the company's
// settings, the strip's caption and when it is counted, the dialog's sent counter, and which of
// the dialog's rows are transmitted. The console and the EPEC dialog call them.

#include <QList>
#include <QString>

#include <optional>

namespace tulva::fiscal_docs::console {

// The count timer as the company's settings arm it (ativa_controle_epec, controle_epec_intervalo
// in minutes, both Null as 0). With the control on and no interval: the timer stopped and the
// warning `aviso`, after which the calling operation aborts.
struct ArmeEPEC {
    bool ativo = false;
    int intervaloMs = 0; // 0: the timer's interval left as it is
    std::optional<QString> aviso;
};
ArmeEPEC DecisaoControleEPEC(int ativaControle, double intervaloMinutos, bool habilitar);

// "Documentos em Contingência não Autorizados: <n> (Transmitir)".
QString TextoContingenciaEPEC(qint64 pendentes);

// Whether a count runs: only in Normal mode (code 1) with the control on; otherwise the strip
// keeps its state.
bool ContaContingenciaEPEC(int codigoModo, int ativaControle);

// The dialog's "Documentos Enviados:" counter after one more row is reached: never past the total.
int ProximoEnvio(int qtdEnvio, int qtdTotal);
QString TextoEnviados(int qtdEnvio, int qtdTotal);

// One row of the EPEC dialog's list as the transmission judges it.
struct NotaEPEC {
    double id = 0;
    bool marcada = false;
    double empresa = 0;
    QString documento; // its number, for the refusal's text
};
// The ticked rows that are transmitted: only notes of the console's company; a ticked note of
// another company refuses the whole transmission with `recusa`.
struct SelecaoEPEC {
    QList<double> ids;
    std::optional<QString> recusa;
};
SelecaoEPEC NotasATransmitir(const QList<NotaEPEC>& notas, double empresaConsole);

} // namespace tulva::fiscal_docs::console
