#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace tulva::layouts::duplicatas_boletos {

// One duplicata row of the text-file kind, as its selection delivers it (dates already as
// "dd/mm/yyyy", numbers as read).
struct LinhaDuplicata {
    double notaSaida = 0;
    double valor = 0;
    QString numeroTitulo, dataEmissao, dataVencimento;
    QString razaoSocial, endereco, bairro, cep, cgc, inscricaoEstadual, descricao, uf;
};

// The three forms of the text-file kind.
enum class FormaDuplicataTexto { Sorvane, Coribanta, Morvelo };

// The amount in words in the three lines of 90 characters the text forms print (characters 1-90,
// 91-180, 181-270), each with its letters a to z upper-cased.
QList<QString> LinhasExtenso(const QString& extenso);

// The whole printer file of a print: for each row a block of 36 lines of its form's table (ESC SI
// on the first, blanks by count, values unpadded, the words from frame::ValorPorExtenso), then
// one line of ESC DC2; the 8-bit code page (platform::toAnsi), CR LF after every line, no form
// feed between blocks. An empty selection gives the ESC DC2 line alone.
QByteArray ArquivoDuplicatas(const QList<LinhaDuplicata>& linhas, FormaDuplicataTexto forma);

} // namespace tulva::layouts::duplicatas_boletos
