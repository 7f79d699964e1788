#pragma once

// What the entry-note roads through the host share: the supplier's key of this month, the header
// of a new note typed from the console's "Novo", and the console of company 81 run by a roteiro.
#include "HostRun.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace tulva::test {

// The key of the supplier's NF-e of this month, series 1, with its number as its code.
inline QString ChaveDoFornecedor(int numero)
{
    const QString n = QString::number(numero);
    return ChaveAcesso(QStringLiteral("50"), QDate::currentDate().toString(QStringLiteral("yyMM")), QStringLiteral("22810001000134"),
                       QStringLiteral("55"), QStringLiteral("1"), n, QStringLiteral("1"), n);
}

// From the console's "Novo": the header of a new note of company 81 and supplier 22810001000134
// in the category, its number as the supplier printed it (nine digits), series 1 of an NF-e of
// model 55, emitted and entered today. Its key is typed after it.
inline QString CabecalhoNovaNota(int categoria, int numero)
{
    return QStringLiteral("wait F_Nota_Entrada_Novo\n"
                          "click B_Novo\n"
                          "wait F_Nota_Entrada_Detalhe_Novo\n"
                          "type F_Nota_Entrada_Detalhe_Novo/DBEdit5 81\n"
                          "type F_Nota_Entrada_Detalhe_Novo/DBEdtCNPJPessoa 22810001000134\n"
                          "type F_Nota_Entrada_Detalhe_Novo/DBEdit28 %1\n"
                          "type F_Nota_Entrada_Detalhe_Novo/DBEdit4 %2\n"
                          "type F_Nota_Entrada_Detalhe_Novo/DBEdit3 1\n"
                          "type F_Nota_Entrada_Detalhe_Novo/DBEdit2 NFE\n"
                          "type F_Nota_Entrada_Detalhe_Novo/DBEdtModeloDocumento 55\n"
                          "type F_Nota_Entrada_Detalhe_Novo/dbDataEmissao %3\n"
                          "type F_Nota_Entrada_Detalhe_Novo/DBDateEdit1 %3\n")
        .arg(categoria)
        .arg(numero, 9, 10, QLatin1Char('0'))
        .arg(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

// tulva-host on tulvafat's Ex_F_Nota_Entrada_Novo for company 81, run by the roteiro's lines.
inline HostRun RodaConsole(const QString& linhas)
{
    QTemporaryDir roteiros;
    QFile roteiro(roteiros.filePath(QStringLiteral("roteiro.txt")));
    if (!roteiro.open(QIODevice::WriteOnly)) return {-1, {}, QStringLiteral("the roteiro could not be written")};
    roteiro.write(linhas.toUtf8());
    roteiro.close();
    return RunHostProgram({QStringLiteral("--database"), TestDatabase::instance().conninfo(), QStringLiteral("--company"),
                           QStringLiteral("81"), QStringLiteral("--roteiro"), roteiro.fileName(), QStringLiteral("tulvafat"),
                           QStringLiteral("Ex_F_Nota_Entrada_Novo")});
}

} // namespace tulva::test
