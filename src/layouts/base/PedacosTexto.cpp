// A text printed in fixed pieces on consecutive lines: the amount in words, the producer line.
#include "layouts/base/PedacosTexto.h"

#include "frame/Texto.h"
#include "layouts/base/RotinasNota.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts {

// Cuts by position first and takes the accents off each piece after, so `largura` counts
// characters of the original text. With `largura` 10 and `maximo` 2, a text of 25 characters gives
// characters 1 to 10 and 11 to 20.
QStringList Pedacos(const QString& texto, int largura, int maximo)
{
    QStringList pedacos;
    if (largura <= 0) return pedacos;
    for (int parte = 0; parte < maximo; ++parte) {
        // The start is widened to qsizetype before the product, so it is not computed in int; a
        // start past the end yields an empty piece, which ends the loop.
        const QString pedaco = texto.mid(qsizetype(parte) * largura, largura);
        if (pedaco.isEmpty()) break;
        pedacos << frame::RemoveAcentos(pedaco);
    }
    return pedacos;
}

QStringList PedacosAteOFim(const QString& texto, int largura)
{
    QStringList pedacos;
    // A width of zero or less would take nothing off `resto` below, and the loop would never end.
    if (largura <= 0) return pedacos;
    // Only a blank remainder stops the cut: blanks in the middle of the text still use up a piece
    // when something follows them.
    for (QString resto = texto; !resto.trimmed().isEmpty(); resto.remove(0, largura))
        pedacos << frame::RemoveAcentos(resto.left(largura));
    return pedacos;
}

void ImprimePedacos(platform::MatrixPrinter& impressora, EstadoNota& estado, const QStringList& pedacos, int coluna)
{
    for (qsizetype i = 0; i < pedacos.size(); ++i) {
        if (i > 0) ++estado.linha;
        impressora.Imp(estado.linha, coluna, pedacos.at(i));
    }
}

QStringList LinhasCorpo(const QString& texto)
{
    QStringList linhas;
    QString pendente;
    // "A\r\nB" gives "A" and "B", while "A\nB" gives the single line "AB".
    for (QChar c : texto) {
        if (c == u'\r') {
            linhas << pendente;
            pendente.clear();
        } else if (c != u'\n') {
            pendente += c;
        }
    }
    if (!pendente.isEmpty()) linhas << pendente;
    return linhas;
}

} // namespace tulva::layouts
