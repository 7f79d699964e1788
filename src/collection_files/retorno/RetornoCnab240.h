#pragma once

#include <QList>
#include <QString>

namespace tulva::bank_files {
class ArquivoRetorno;
}

namespace tulva::cob::retorno {

class ImportacaoRetorno;

// Reads a FEBRABAN CNAB 240 return file (layout index 0 or 1) into the context's items: one item
// per title, from its segment T and the segment U that follows it. Every record it cannot take
// is reported with its line and reason in the context's refusals.
void importa_retorno_cobranca_cnab240(ImportacaoRetorno& f);

// What a bank's CNAB 240 return reads differently within the FEBRABAN record frame.
struct SegmentosCnab240 {
    double banco = 0;                       // the bank code handed to the title and account lookups
    int nossoNumeroDe = 38, nossoNumeroAte = 57; // segment T: the title's number at the bank
    int contaDe = 24, contaAte = 35;        // segment T: the account number
    QList<int> liquidaNoT;                  // occurrences that settle the title, marked by segment T
    QList<int> liquidaNoU;                  // and by segment U
};

// Refuses, before anything is read, a file whose first line is no CNAB 240 file header or names
// another bank than the return's.
void VerificaCabecalhoCnab240(const QString& cabecalho, double bancoRetorno);

// Reads the batch headers and the segments T and U of a CNAB 240 file into the context's items:
// a T appends the item of its title, the U right after it completes that item (a U without its T
// and an unknown segment are refused). Steps the progress once per line.
void LeSegmentosCnab240(ImportacaoRetorno& f, const bank_files::ArquivoRetorno& arquivo, const SegmentosCnab240& regras);

} // namespace tulva::cob::retorno
