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
    QVariant instrucaoLista;      // kind of the current instruction of the list (web-service accounts)
};

// Stamps the remittance on every pending instruction the mode admits, in one statement that
// commits on its own; returns how many. Refusals (nothing written) raise platform::Error with
// the message to show: "Espécie inexistente !", "Borderô não informado!", a borderô that is not
// a number, "A conta da instrução a ser inserida é diferente das que já foram inseridas !".
int AdicionaInstrucoes(platform::Connection& banco, const AdicaoInstrucoes& adicao);

// The dialog's lookups. Titles ("Número Título", "Chave", "Valor") and borderôs ("Borderô", "Data
// Borderô") that hold pending instructions the remittance could take, for the bank and company the
// dialog stores under selection keys 1 and 2 of TULVA.CLAUSULA_IN; every species ("Descrição",
// "Código").
QString SqlPesquisaTituloAdicao();
QString SqlPesquisaBorderoAdicao();
QString SqlPesquisaEspecieAdicao();

} // namespace tulva::cob::remessa
