// The word wrap of the forms' observations, their printing and their start line.
#include "layouts/base/ObservacoesQuebradas.h"

#include "frame/Texto.h"
#include "layouts/base/RotinasNota.h"
#include "platform/printing/MatrixPrinter.h"

#include <algorithm>

namespace tulva::layouts {

namespace {

bool Branco(QChar c) { return c == u' ' || c == u'\t'; }
bool Aspa(QChar c) { return c == u'\'' || c == u'"'; }

} // namespace

QStringList QuebraLinhas(const QString& texto, int largura, Aspas aspas)
{
    const QString t = frame::JuntaLinhas(texto);
    const qsizetype n = t.size();
    QStringList linhas;
    qsizetype inicio = 0;
    while (true) {
        while (inicio < n && Branco(t.at(inicio))) ++inicio;
        if (inicio >= n) break;
        if (n - inicio <= largura) {
            linhas << t.mid(inicio);
            break;
        }
        // The last blank outside quotes before which the line still fits; without one, the first
        // blank after the word (or the passage) that does not fit.
        qsizetype quebra = -1;
        QChar aberta;
        for (qsizetype i = inicio; i < n; ++i) {
            const QChar c = t.at(i);
            if (!aberta.isNull()) {
                if (c == aberta) aberta = QChar();
                continue;
            }
            if (aspas == Aspas::Inteiras && Aspa(c)) {
                aberta = c;
                continue;
            }
            if (!Branco(c)) continue;
            if (i - inicio <= largura) {
                quebra = i;
            } else {
                if (quebra < 0) quebra = i;
                break;
            }
        }
        if (quebra < 0) {
            linhas << t.mid(inicio);
            break;
        }
        qsizetype fim = quebra;
        while (fim > inicio && Branco(t.at(fim - 1))) --fim;
        linhas << t.mid(inicio, fim - inicio);
        inicio = quebra;
    }
    return linhas;
}

void ImprimeQuebrado(platform::MatrixPrinter& impressora, EstadoNota& estado, const QString& texto, const Quebra& quebra)
{
    for (const QString& linha : QuebraLinhas(texto, quebra.largura, quebra.aspas)) {
        if (quebra.ultimaLinha > 0 && estado.linha > quebra.ultimaLinha) return;
        // A tab the wrap broke at stays a blank on the page (the printer drops control characters).
        impressora.ImpF(estado.linha, quebra.coluna, QString(linha).replace(u'\t', u' '), quebra.fonte);
        ++estado.linha;
        ++estado.linhasItens;
    }
}

int InicioObservacoes::linha(int linhasItens, int linhaAposItens) const
{
    // Ten rows count as fewer: the form's line, never the line where the items happened to end.
    const int doForm = linhasItens <= 10 ? ateDez : linhasItens <= 12 ? onzeOuDoze : maisDeDoze;
    return std::max(doForm, linhaAposItens);
}

} // namespace tulva::layouts
