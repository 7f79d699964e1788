#pragma once

#include "platform/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace tulva::cob::remessa {

// The ways "Adicionar Instruções na Remessa" chooses pending instructions.
enum class ModoAdicao {
    Todas,          // "Todas instruções não enviadas"
    Periodo,        // "Instruções geradas em"
    TituloAvulso,   // "Título Avulso"
    Bordero,        // "Borderô"
    PastasFechadas, // "Todos os Títulos de Pastas Fechadas"
};

struct AdicaoInstrucoes {
    ModoAdicao modo = ModoAdicao::Todas;
    double remessa = 0;           // the remittance's key, bank, account and date
    double codigoBanco = 0;
    double contaCorrente = 0;
    QDateTime dataRemessa;
    double empresaRemessa = 0;    // company of the remittance row (Todas, Título, Borderô)
    double empresaSelecionada = 0; // company chosen in the console (Período, Pastas, account check)
    QDate dataInicio, dataFim;    // Período
    QString numeroTitulo;         // Título Avulso
    QString bordero;              // Borderô, as typed
    bool filtraEspecie = false;   // "Espécie" ticked
    QString especie;              // its code, as typed
    QString tipoRemessa;          // the account's TIPO_REMESSA ("TM", "PM", "PA")
    bool listaVazia = true;       // the remittance holds no instruction yet
    QVariant instrucaoLista;      // kind of the current instruction of the list (web-service accounts);
                                  // the wizard: the kind it distributes
    // The boleto web service's wizard (TF_RemessaPlugBoleto): one kind at a time (instrucaoLista),
    // no title approval, the entry-confirmation gate that refuses a kind the bank does not map in
    // every mode, none of the goods-return reasons of "Todas", and in "Pastas Fechadas" only a
    // later alteration of the same kind supersedes an instruction.
    bool assistente = false;
};

// The checks that write nothing: the species ("Espécie inexistente !"), the borderô ("Borderô
// não informado!", a text that is not a number), and in title mode the account check ("A conta da
// instrução a ser inserida é diferente das que já foram inseridas !") against the remittance
// `remessa` when it holds instructions, or always for the wizard (its kind instrucaoLista, its
// remittance the account's latest). Each refusal raises platform::Error with the message to show.
void VerificaAdicao(platform::Connection& banco, const AdicaoInstrucoes& adicao);

// Stamps the remittance on every pending instruction the mode admits, in one statement that
// commits on its own; returns how many. The refusals of VerificaAdicao come first (nothing
// written); the wizard's account check is its own (VerificaAdicao), not repeated here.
int AdicionaInstrucoes(platform::Connection& banco, const AdicaoInstrucoes& adicao);

// The lookups. Titles ("Número Título", "Chave", "Valor") and borderôs ("Borderô", "Data
// Borderô") that hold pending instructions the remittance could take, for the bank and company the
// window stores under selection keys 1 and 2 of TULVA.CLAUSULA_IN (the wizard's without the title's
// approval); every species ("Descrição", "Código").
QString SqlPesquisaTituloAdicao(bool assistente = false);
QString SqlPesquisaBorderoAdicao(bool assistente = false);
QString SqlPesquisaEspecieAdicao();

} // namespace tulva::cob::remessa
