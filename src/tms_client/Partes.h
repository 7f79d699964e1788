#pragma once

// The parties and places of a load as the load send fills them: typed setters over values of the
// catalogue's contracts, for exactly the elements the send sets. The addressee and the shipper
// are a Pessoa with its Endereco and the Localidade of its city; the issuing carrier is the
// Empresa of Embarcador.Pessoas (not the one of Dominio.ObjetosDeValor); of the branch only
// CodigoIntegracao is sent. Each setter marks its element specified, so the request carries it
// also when it holds its default (false, 0, Fisica); an element no setter touched stays out of
// the request. An accessor is a view over a value it does not own, as long as the value lives.

#include "soap/Value.h"

#include <QString>

namespace tulva::tms {

// The values of TipoPessoa (Dominio.Enumeradores), by ordinal.
enum class TipoPessoa { Fisica, Juridica };

// Localidade (Dominio.ObjetosDeValor): the city of an address, by name and IBGE code.
class Localidade {
public:
    static const soap::Type& Tipo(); // of Catalogo()
    // A value of another contract (by namespace and wire name) raises platform::Error.
    explicit Localidade(soap::Value& valor);
    soap::Value& valor() const { return *valor_; }

    Localidade& setDescricao(const QString& municipio);
    Localidade& setIBGE(qint32 codigoMunicipio);

private:
    soap::Value* valor_;
};

// Endereco (Embarcador.Localidade): the postal address of a party.
class Endereco {
public:
    static const soap::Type& Tipo();
    explicit Endereco(soap::Value& valor);
    soap::Value& valor() const { return *valor_; }

    Endereco& setBairro(const QString& bairro);
    Endereco& setCEP(const QString& cep);
    Localidade novaCidade(); // a new Localidade in Cidade, replacing one it held
    Endereco& setInscricaoEstadual(const QString& inscricao);
    Endereco& setLogradouro(const QString& logradouro);
    Endereco& setNumero(const QString& numero);

private:
    soap::Value* valor_;
};

// Pessoa (Embarcador.Pessoas): the load's addressee or shipper.
class Pessoa {
public:
    static const soap::Type& Tipo();
    explicit Pessoa(soap::Value& valor);
    soap::Value& valor() const { return *valor_; }

    Pessoa& setAtualizarEnderecoPessoa(bool atualizar);
    Pessoa& setCPFCNPJ(const QString& documento);
    Pessoa& setClienteExterior(bool exterior);
    Pessoa& setCodigoAtividade(qint32 codigo);
    Endereco novoEndereco(); // a new Endereco in Endereco, replacing one it held
    Pessoa& setNomeFantasia(const QString& nome);
    Pessoa& setNumeroCartaoCIOT(const QString& cartao);
    Pessoa& setRGIE(const QString& rgie);
    Pessoa& setRazaoSocial(const QString& razao);
    Pessoa& setTipoPessoa(TipoPessoa tipo);

private:
    soap::Value* valor_;
};

// Empresa (Embarcador.Pessoas): the load's issuing carrier.
class Empresa {
public:
    static const soap::Type& Tipo();
    explicit Empresa(soap::Value& valor);
    soap::Value& valor() const { return *valor_; }

    Empresa& setCNPJ(const QString& cnpj);
    Endereco novoEndereco();
    Empresa& setLiberacaoParaPagamentoAutomatico(bool liberada);
    Empresa& setNomeFantasia(const QString& nome);
    Empresa& setRNTRC(const QString& rntrc);
    Empresa& setRazaoSocial(const QString& razao);

private:
    soap::Value* valor_;
};

// Filial (Embarcador.Filial): the shipper's branch, known to the platform by its integration code.
class Filial {
public:
    static const soap::Type& Tipo();
    explicit Filial(soap::Value& valor);
    soap::Value& valor() const { return *valor_; }

    Filial& setCodigoIntegracao(const QString& codigo);

private:
    soap::Value* valor_;
};

} // namespace tulva::tms
