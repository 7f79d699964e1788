#pragma once

#include "boleto/Titulo.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tulva::boleto {

enum TLayoutArquivo { laCNAB240, laCNAB400, laOutro };
enum TTipoMovimento { tmRemessa, tmRetorno, tmRemessaTeste, tmRetornoTeste, tmOutro };

// The collection component: the titles of one bank file with the file's name, number, date,
// layout and movement type. It writes the remittance of its titles and reads a return into them
// through the rules of the titles' bank (RegrasBanco::GerarRemessa / LerRetorno), and reports what
// it holds. Pure computation and files: no database, no window.
class TgbCobranca {
public:
    TgbCobranca() = default;
    TgbCobranca(const TgbCobranca&) = delete;
    TgbCobranca& operator=(const TgbCobranca&) = delete;

    QString NomeArquivo;
    int NumeroArquivo = 0;
    QDateTime DataArquivo;   // null: no date
    TLayoutArquivo LayoutArquivo = laCNAB400;
    TTipoMovimento TipoMovimento = tmRetorno;

    TgbTituloList& Titulos() { return titulos_; }
    const TgbTituloList& Titulos() const { return titulos_; }

    // Builds the remittance lines through the first title's bank and, when the bank returns
    // true, writes them to NomeArquivo. Returns what the bank returned.
    bool GerarRemessa();
    // Replaces Titulos with the titles of the return file NomeArquivo, read by the bank named in
    // its header. False, with nothing read, for a file of two lines or fewer.
    bool LerRetorno();
    // A new plain-text report of the file and its titles.
    QStringList GerarRelatorio() const;
    QStringList Relatorio() const { return GerarRelatorio(); }

private:
    TgbTituloList titulos_;
};

} // namespace tulva::boleto
