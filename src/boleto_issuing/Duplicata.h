#pragma once

#include <QString>
#include <QStringList>

namespace tulva::platform {
class Report;
class RowSource;
} // namespace tulva::platform

namespace tulva::boleto_issuing {

class TF_eDocImpressaoBoleto;

// The standard duplicata print of the boleto form: a mercantile-sale bill for each receivable
// title of the notes whose titles are collected by duplicata rather than by boleto.

// Q_Duplicata: one row per title of the notes under key 8 of TULVA.CLAUSULA_IN, of the companies
// the login may see, ordered by payer, note number and due date. A title meets its note in one of
// two ways: a relation row naming the note (the duplicata is worth the title's value), or a
// relation row without note naming the note's order (an order title: the duplicata is worth the
// note's total). A title comes out once: related to two selected notes it takes the first note by
// key, and a title related to a selected note directly is not printed again as an order title.
// No parameters.
QString SqlDuplicata();
// The columns of Q_Duplicata, in order (the report's fields).
QStringList ColunasDuplicata();

// ppRpDuplicata: A4 portrait, 6.35 mm margins, one title a page in two copies ("1ª Via" at the
// top, "2ª Via" 140.2 mm lower), every element placed in millimetres; fields from `dados`
// (the columns of Q_Duplicata), the company's logo decoded from LOGOTIPO for each row.
void MontaRelatorioDuplicata(platform::Report& relatorio, platform::RowSource& dados);

// What the document manager does with the duplicatas of its selected notes when the setting
// imprime_duplicata is "PADRAO" (the notes are under key 8): opens the form's Q_Duplicata and,
// when it returns rows, shows ppRpDuplicata in the preview window (TF_Preview) owned by the
// form, printing it where the user chose when printed from there. False, with nothing shown,
// when no title qualifies. The query is closed afterwards, also when showing fails.
bool VisualizaDuplicataPadrao(TF_eDocImpressaoBoleto& form);

} // namespace tulva::boleto_issuing
