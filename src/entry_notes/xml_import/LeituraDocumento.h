#pragma once

#include "entry_notes/xml_import/Geracao.h"
#include "entry_notes/xml_import/GruposImposto.h"
#include "platform/XmlSchema.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace tulva::entry_notes::xml_import {

// The kind of a supplier document: "NFE" (exactly) is an NF-e, any other text a CT-e.
enum class TipoDocumento { NFe, CTe };
TipoDocumento tipoDoEspecie(const QString& especie);

// The header values of a document, each the text as written in the XML; an element the document
// lacks reads empty. The constants of a CT-e ("57", "0") are as the import uses them.
struct CabecalhoDocumento {
    QString CNPJEmitente, CNPJDestinatario;
    QString ChaveAcessoNFe; // an NF-e's Id with its "NFe" prefix; a CT-e's without "CTe" when 47 long
    QString DataEmissao;    // "dd/mm/yyyy", "//" without an emission date
    QString NumeroNota, Serie, Especie;
    QString ValorTotal, TotalProdutos, Descontos, DespesasAcessorias, ValorFrete, SubstituicaoICMS;
    QString ValorIPINota, ValorIPI, valorServico;
    QString PesoBruto, PesoLiquido, EspVol; // the weights summed over the volumes, the last one's species
    QString PlacaTransporte, UFTransportadora;
    QString cMunicipioOrigem, cMunicipioDestino, UFIni, UFFim;
    QString CFOP; // a CT-e's ide/CFOP
    // The oldest form's CT-e taker: its CNPJ and which party it is ("Remetente", ...).
    QString CNPJEmitenteCTe, CNPJTipoCTe;
};

struct Volume {
    QString especie, pesoBruto, pesoLiquido;
};
// The invoice element (fat) of the billing; presente is false when the document has none.
struct Fatura {
    QString numero, valorOriginal, desconto, valorLiquido;
    bool presente = false;
};
struct Duplicata {
    QString numero, vencimento, valor;
};
// A component of a CT-e's service value (vPrest/Comp).
struct ComponentePrestacao {
    QString nome, valor;
};

// The slices of a 44-digit access key.
struct FatiasChave {
    QString uf, anoMes, cnpj, modelo, serie, numero, tipoEmissao, codigo, digito;
};
FatiasChave fatiasChave(const QString& chave);

// A document a CT-e refers to. Its values are what the import shows when no entry note has the key
// (model, series and number cut from the key); the load replaces them by the note's when one has.
struct DocumentoReferenciado {
    enum class Origem { NFe, CTeComplementado, NotaPapel };
    Origem origem = Origem::NFe;
    QString chave, dataEmissao, serie, nota, modelo, valor, especie;
};

// One item of an NF-e with its four tax groups.
struct ItemDocumento {
    QString nItem, cProd, xProd, NCM, CFOP, uCom, qCom, vUnCom, vProd;
    QString vFrete, vDesc, vOutro, xPed; // empty when the item has none
    ValoresImposto icms, ipi, pis, cofins;
};

struct DocumentoLido {
    TipoDocumento tipo = TipoDocumento::NFe;
    Geracao geracao = Geracao::V3;
    CabecalhoDocumento cabecalho;
    std::vector<Volume> volumes;
    Fatura fatura;
    std::vector<Duplicata> duplicatas;
    std::vector<ComponentePrestacao> componentes;
    std::vector<DocumentoReferenciado> referenciados;
    ValoresImposto icmsCTe; // a CT-e's ICMS
};

// The document under its root (nfeProc or cteProc) read for a form of that generation. It reads
// what is there and converts nothing; the document's checks are platform::readSupplierDocument's.
DocumentoLido leDocumento(const platform::XmlElement& raiz, TipoDocumento tipo, Geracao geracao);
// The items of an NF-e (its det elements, in order), for the category step.
std::vector<ItemDocumento> leItens(const platform::XmlElement& raiz, Geracao geracao);

} // namespace tulva::entry_notes::xml_import
