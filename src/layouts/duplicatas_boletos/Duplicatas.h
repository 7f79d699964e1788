#pragma once

#include <QList>
#include <QString>

namespace tulva::invoicing {
class TF_Nota_Faturada;
} // namespace tulva::invoicing

namespace tulva::layouts::duplicatas_boletos {

// The text-file duplicata forms (kind ImpressaoDuplicata) on the invoiced-notes browser: the
// selection of the notes of key 0 (Sorvane and Morvelo through the browser's
// sql_impressao_duplicata, falling back on the notes' payment conditions for this print only when
// the selection is empty and the romaneio has orders of commission type 3; Coribanta's own union
// of the titles and the notes without titles), the printer file of DuplicataTexto.h sent from
// memory to the queue of RDPrintDup's port (platform::sendRawToQueue, no command interpreter), a
// refusal raised; then, Sorvane and Morvelo, the printed titles from 'G' to 'I' in one transaction.
void ImpressaoDuplicataSorvane(invoicing::TF_Nota_Faturada& notas);
void ImpressaoDuplicataCoribanta(invoicing::TF_Nota_Faturada& notas);
void ImpressaoDuplicataMorvelo(invoicing::TF_Nota_Faturada& notas);

// Zelmatra's positioned duplicata: one document a row on RDPrintDup (the printer's dialog, its
// answer unused), the titles of the notes of key 1 with their value times their index's value on
// the issue date (0 without a quote; a title whose index has no row keeps its value); none found
// and the romaneio with orders of commission type 3, the notes of key 0 a row per instalment (the
// note's total for both values, the billing data, no daily interest). Nothing is marked.
void ImpressaoDuplicataZelmatra(invoicing::TF_Nota_Faturada& notas);

// Valdrusa's positioned duplicata: the special conditions asked once a print run (input box
// "Condições Especiais", default "5,00%"; VerificouCondEspeciais), key 2 filled with the titles of
// the notes of key 1 (key 0 when key 1 is empty), the open titles of key 2 in title order, a
// document a title on RDPrintDup with the producer of its point-of-sale sale, its observation
// lines and the commercial-agreement note; the printer's dialog first: declined, the document is
// dropped and the title not marked; confirmed, the title goes from 'G' to 'I' in the job's unit,
// kept only when the job left.
void ImpressaoDuplicataValdrusa(invoicing::TF_Nota_Faturada& notas);

// The positioned forms' CNPJ ("J") or CPF of the stored digits (frame::FormataCNPJ/FormataCPF).
// Upper case of the letters a to z only (accented letters keep their case), as the forms print.
QString MaiusculasAZ(QString texto);

QString CgcDuplicata(const QString& cgc, const QString& tipoPessoa);
// The positioned forms' words: the browser's extenso (the words of Extenso1, a blank and 135
// asterisks, trimmed) and texto1-texto3 (43 characters each from 1, 44 and 87); returned as
// printed, without accents and a to z upper-cased.
QList<QString> LinhasExtensoPosicionado(invoicing::TF_Nota_Faturada& notas, double valor);

// The body of a duplicata export: its argument is the address of a variable holding the
// invoiced-notes browser; any other object (or none) is refused with platform::Error naming the
// layout, before anything is read or printed.
void ChamaDuplicata(void (*corpo)(invoicing::TF_Nota_Faturada&), const char* leiaute, void* formulario);

} // namespace tulva::layouts::duplicatas_boletos
