#pragma once

// Reading a matrix print job back by its positions, for the tests of the pre-printed forms: a
// job's page as placed (TextoEm), and a golden picture as written (NaFigura), whose lines a
// reviewer checks against the form's position table.

#include "platform/printing/MatrixPage.h"
#include "platform/printing/MatrixPrinter.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace tulva::test {

// What a few printing steps placed on the first page of a job of that many lines and columns in
// that default pitch, the job written into a folder of its own and dropped.
inline platform::MatrixPage PrimeiraPagina(int linhas, int colunas, platform::Pitch passo,
                                           const std::function<void(platform::MatrixPrinter&)>& imprime)
{
    QTemporaryDir pasta;
    platform::MatrixPrinter p;
    p.TamanhoQteLinhas = linhas;
    p.TamanhoQteColunas = colunas;
    p.FonteTamanhoPadrao = passo;
    p.outputFile = pasta.filePath(QStringLiteral("trabalho.prn"));
    p.Abrir();
    imprime(p);
    p.Fechar();
    return p.lastDocument()->pages.at(0);
}

// The text placed at (line, column) of a page; empty when none.
inline QString TextoEm(const platform::MatrixPage& pagina, int linha, int coluna)
{
    for (const platform::MatrixText& t : pagina.texts)
        if (t.line == linha && t.column == coluna) return t.text;
    return {};
}

// The `largura` characters of a picture (MatrixDocument::picture) at (line, column) of its page
// `pagina` (1-based), blanks past the line's end; empty when the page or line is not there.
inline QString NaFigura(const QString& figura, int pagina, int linha, int coluna, int largura)
{
    const QStringList linhas = figura.split(u'\n');
    int inicio = -1;
    for (int i = 0, n = 0; i < linhas.size(); ++i)
        if (linhas[i].startsWith(QStringLiteral("page ")) && ++n == pagina) inicio = i;
    if (inicio < 0) return {};
    // The page's heading, the two ruler lines, then "NNNN|" and the line's characters.
    const int i = inicio + 2 + linha;
    if (i >= linhas.size() || linhas[i].size() < 5 || linhas[i].at(4) != u'|'
        || linhas[i].left(4).trimmed().toInt() != linha)
        return {};
    return linhas[i].mid(5).leftJustified(coluna - 1 + largura, u' ').mid(coluna - 1, largura);
}

// The rest of the line from the column, without the blanks after its last character.
inline QString NaFiguraAteOFim(const QString& figura, int pagina, int linha, int coluna)
{
    QString t = NaFigura(figura, pagina, linha, coluna, 1000);
    while (t.endsWith(u' ')) t.chop(1);
    return t;
}

} // namespace tulva::test
