/*
 * Keeps the fixed table of settings by which a single import form behaves as one of its three
 * generations, and hands out the row of the one asked for. Code such as the save reads its
 * switches from that row: the row nests the item checks, the save's differences and the category
 * step's settings. The table is built on the first call, is constant from then on and is shared by
 * reference, so a caller may hold the reference for the life of the program and has nothing to
 * free.
 */
#include "entry_notes/xml_import/Geracao.h"

namespace tulva::entry_notes::xml_import {

const PerfilGeracao& perfil(Geracao geracao)
{
    using R = RegrasItensGeracao::RegraCfop;
    using D = RegrasItensGeracao::Direcao;
    using G = GravacaoGeracao;
    using I = GravacaoGeracao::Itens;
    // The rows are filled by position, so a field added to or moved in PerfilGeracao or its nested
    // structs needs the same change in all three rows. Neighbouring bools would still compile when
    // shifted by one, each switch silently taking its neighbour's value.
    static const PerfilGeracao kPerfis[] = {
        {Geracao::V3, "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", "Importação de XML CTe 3.00 e NFe 4.00", "&Importar", 262, 210,
         true, true, true, true, true, true, true, true, true, true, true, true,
         RecusaMaterial::Levanta, true, true, true, true, true, true, false, true, false, true,
         {R::SoNFe, true, D::PorDocumento, true, false, "CFOP Inválido, ou não cadastrado!", "", false, true, true, true, false, true},
         ListaOrdens::Grade, true, false, BotaoProduto::Completo, true, true, false,
         {false, true, true, true, G::Campos::PorLinha, false, true, G::Distribuicao::Completa, G::Titulos::TotalCentavos, true, true,
          true, true, false, false, true, false, G::Envoltorio::ErroAoImportar,
          {true, true, true, true, I::Quantidades::PelaConvertida, true, false, false, false, false, I::CustoMedio::Nenhum, I::Fim::Entrega}},
         {true, "", true, false, true}},
        {Geracao::V2, "TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo", "Importação de XML CTe 2.00 e NFe 3.10", "&Importar", 262, 135,
         false, false, false, true, true, false, false, false, true, true, false, true,
         RecusaMaterial::CaixaComPrefixo, false, true, true, false, true, true, true, false, true, true,
         {R::TodoDocumento, false, D::PeloCfopDe, false, true, "CFOP Inválido, ou não cadastrado!", "", true, false, true, false, false, false},
         ListaOrdens::Memo, false, true, BotaoProduto::OrdensDaLinha, true, false, false,
         {true, true, false, false, G::Campos::PorLinha, true, false, G::Distribuicao::Inteiros, G::Titulos::TotalInteiros, false, true,
          true, false, true, false, false, true, G::Envoltorio::ImportacaoNaoRealizada,
          {false, true, false, false, I::Quantidades::RetornaQtd, true, false, false, false, false, I::CustoMedio::NaUnidade,
           I::Fim::MoveEEntrega}},
         {false, "relacionar_documentos, COALESCE(devolucao, 0) AS devolucao, nota_complemento", true, true, true}},
        {Geracao::V1, "TF_Nota_Entrada_DE_PARA_Produtos", "Importação de XML", "&Grava", 347, 135,
         false, false, false, false, false, false, false, false, false, false, false, false,
         RecusaMaterial::Caixa, false, false, false, false, false, false, false, false, false, false,
         {R::Nenhuma, false, D::Nenhuma, false, true, "CFOP inválido.", "CFOP", false, false, false, false, true, false},
         ListaOrdens::MemoItensCompra, false, false, BotaoProduto::SoProduto, false, false, true,
         {true, false, false, false, G::Campos::PorColuna, false, false, G::Distribuicao::Nenhuma, G::Titulos::ItensCentavos, false, false,
          false, false, true, true, false, true, G::Envoltorio::Nenhum,
          {false, false, false, false, I::Quantidades::Convertida, false, true, true, true, true, I::CustoMedio::AposCommit, I::Fim::Antiga}},
         {false, "relacionar_documentos, COALESCE(devolucao, 0) AS devolucao", false, false, false}},
    };
    // The enumerator is the row number: V3 is 0, V2 is 1, V1 is 2. The rows above must keep that
    // order, and a new generation needs its row at the matching place.
    return kPerfis[int(geracao)];
}

} // namespace tulva::entry_notes::xml_import
