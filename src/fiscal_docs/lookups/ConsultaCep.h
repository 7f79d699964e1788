#pragma once

// The postal-code lookup without its window: the postal-code SOAP service (port type ITDMCep),
// the format of a code, and the lookup that keeps TULVA_FIN.CIDADE and TULVA_FIN.CEP in step with
// every answer.

#include "platform/Connection.h"

#include <QList>
#include <QString>

namespace tulva::fiscal_docs::lookups {

// The deployed settings of section [cep]: endereco (scheme, host and port of the service),
// hash_aut (the installation's access text, a secret: never in a message or a log), info (the
// client's description), tempo_limite (seconds, 30 when absent).
struct ConfiguracaoCep {
    QString endereco, hashAut, info;
    int tempoLimiteMs = 30000;
    static ConfiguracaoCep Le();
};

// One element of the service's answer (CepStruct), its fields in order.
struct CepStruct {
    QString cod_munic, cep, endereco, uf, nome_munic, bairro;
};

// The service's port type: RPC SOAP under "urn:U_TDM-ITDMCep", action
// "urn:U_TDM-ITDMCep#<operation>", on <endereco>/WS/ConsultaCepWS.dll/soap/ITDMCep. A transport
// failure or a SOAP fault raises.
class ITDMCep {
public:
    explicit ITDMCep(ConfiguracaoCep configuracao) : configuracao_(std::move(configuracao)) {}
    QList<CepStruct> ConsultaCep(const QString& cep8) const;
    QList<CepStruct> ConsultaEndereco(const QString& endereco, const QString& bairro, const QString& municipio, const QString& uf,
                                      int limite) const;
    static constexpr auto kNamespace = u"urn:U_TDM-ITDMCep";
    static constexpr auto kCaminho = u"/WS/ConsultaCepWS.dll/soap/ITDMCep";

private:
    ConfiguracaoCep configuracao_;
};

// Five digits, "-" and three digits: the only form a lookup accepts (nine characters, "-" the
// sixth; the other characters are not checked further, the service judges them).
bool FormatoCep(const QString& cep);

// The last answer of a lookup.
struct TDadosCEP {
    double IDCidade = 0;       // TULVA_FIN.CIDADE's key of the municipality
    QString CodigoMunicipio;   // its IBGE code
    QString CEP;               // hyphenated
    QString Endereco, UF, Municipio, Bairro;
};

// The lookup of one postal code (TF_CEP's Consulta): 0 found (Dados filled, the tables in step),
// -1 malformed (no call) or unknown, 9 the service or the synchronisation failed. Never raises.
class PesquisaCep {
public:
    PesquisaCep(platform::Connection& banco, ConfiguracaoCep configuracao = ConfiguracaoCep::Le());

    int Consulta(const QString& pCEP);
    void Inicializa();
    // Dados into the tables, all or nothing: the city found by UF and IBGE code, else by UF and
    // name, else added (SQ_CIDADE); the postal code added when new. Existing rows are never
    // updated.
    void SincronizaTabelas();

    const ITDMCep& servico() const { return servico_; }
    TDadosCEP Dados;

private:
    platform::Connection& banco_;
    ITDMCep servico_;
};

} // namespace tulva::fiscal_docs::lookups
